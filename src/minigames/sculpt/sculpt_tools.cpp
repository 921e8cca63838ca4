/*
 * Turns a touch on the ice into a stroke of the tool in hand, and flies the tear to the statue. A
 * touch is cast into the scene, matched to a zone by name and checked for its turn; only then does
 * the tool strike. The stroke's start reports a step and sets off two delayed effects, the break
 * on the statue and the burst of chips on the manager. The hammer and the chisel share this path
 * and differ in their stroke's numbers and in which of the statue's lists they use.
 */
#include "minigames/sculpt/sculpt_tools.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/timeline.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/sculpt/sculpt_manager.h"
#include "minigames/sculpt/sculpt_piece.h"

namespace bawl {
namespace {

using Stage = Structs::SculptPhases;

// Every tool, placed where the ice was touched, looks up at this point, so that it strikes from in front and below.
const Vec3 kAimedAt{0, 1.5f, 0};
constexpr float kStrokeDelay = 0.1f;
constexpr float kTearDelay = 0.5f;
constexpr float kTearFlight = 1;
constexpr float kTimeToAdmire = 2;

// It runs on the manager, so that the chips still fly when a change of phase has put the tool away mid-stroke.
Routine DoBurst(Ref<ParticleSystem> vfx, Vec3 where, float delay) {
  co_await Seconds(delay);
  // Tested after the wait, as the effect may have gone in the meantime.
  if (!vfx) co_return;
  vfx->Stop();
  vfx->node().SetPosition(where);
  vfx->Play();
}

}  // namespace

void SculptTool::WhenActivated() { ListenWhileActive(EventsManager::OnTouchDown, &SculptTool::OnTouchDown); }

void SculptTool::OnTouchDown(const Ray& ray) {
  _hit = engine().physics().Raycast(ray);
  if (!_hit) return;
  const Node* touched = _hit->node.Get();
  // The badge hangs on its zone, so a touch on it is taken as one on the zone, its parent, whose
  // name the statue knows.
  if (touched->name.find("TapZone") != std::string::npos && touched->parent()) touched = touched->parent();
  const SculptPiece& statue = *SculptManager::instance->currentSculptPiece;
  TapZone* zone = ZoneBy(statue, touched->name);
  // Each tool looks only in its own list, so the hammer does nothing on a piece meant for the
  // chisel, and the other way round.
  if (!zone) return;
  if (IsNext(statue, zone->index)) {
    Hit(touched->name);
  } else if (zone->tapZoneGizmo && zone->tapZoneGizmo->wrongTapZoneVFX) {
    zone->tapZoneGizmo->wrongTapZoneVFX->Play();
  }
}

void SculptTool::Hit(const std::string& name) {
  // Touches are dropped until the tool is back at rest. That is 0.1 + 0.75 + 1 = 1.85 seconds for
  // the hammer and 0.1 + 0.5 + 0.3 = 0.9 for the chisel.
  if (std::exchange(_working, true)) return;
  node().SetPosition(_hit ? _hit->point : node().Position()).LookAt(kAimedAt);
  // A swing only turns the pivot, and a thrust only moves it.
  const bool swings = stroke.startEuler != stroke.endEuler;
  if (swings) {
    pivot->SetLocalEuler(stroke.startEuler);
  } else {
    pivot->SetLocalPosition(stroke.startPosition);
  }
  pivot->SetActive(true);

  Tweener tweens = Tweens();
  Tween& swing = swings ? tweens.RotateLocal(*pivot, FromEuler(stroke.endEuler), stroke.seconds)
                        : tweens.MoveLocal(*pivot, stroke.endPosition, stroke.seconds);
  swing.SetDelay(kStrokeDelay).SetEase(stroke.ease);
  swing.OnStart([this, name] {
    SculptManager::instance->AnalyticsStep();
    // The statue runs the wait and looks the zone up again by name when it ends, so the break does
    // not hang on the tool staying active.
    Break(*SculptManager::instance->currentSculptPiece, name, stroke.breakDelay);
    ShowVfx(stroke.impactDelay);
  });
  swing.OnComplete([this, swings] {
    Tweener back = Tweens();
    // Rest is the pivot's zero pose, not the start of the stroke: the hammer turns back from 30
    // degrees to 0. The chisel's thrust already ends at zero, so its return is only a pause of 0.3
    // seconds.
    Tween& rest = swings ? back.RotateLocal(*pivot, kNoRotation, stroke.returnSeconds)
                         : back.MoveLocal(*pivot, Vec3(0), stroke.returnSeconds);
    rest.SetEase(stroke.returnEase).OnComplete([this] {
      pivot->SetActive(false);
      _working = false;
    });
  });
}

// The place is taken now, so the chips burst where this stroke was made even if the tool has moved
// by then.
void SculptTool::ShowVfx(float delay) { SculptManager::instance->StartRoutine(DoBurst(vfx, node().Position(), delay)); }

Hammer::Hammer()
    : SculptTool({.startEuler = {-60, 0, 0},
                  .endEuler = {30, 0, 0},
                  .startPosition = Vec3(0),
                  .endPosition = Vec3(0),
                  .seconds = 0.75f,
                  .ease = Ease::InElastic,
                  .returnSeconds = 1,
                  .returnEase = Ease::InOutQuart,
                  .breakDelay = 0.7f,
                  .impactDelay = 0.75f}) {}

TapZone* Hammer::ZoneBy(const SculptPiece& statue, std::string_view name) const { return statue.GetBlockBy(name); }

bool Hammer::IsNext(const SculptPiece& statue, int index) const { return statue.CheckTapBlock(index); }

void Hammer::Break(SculptPiece& statue, const std::string& name, float delay) const { statue.BreakBlock(name, delay); }

Chisel::Chisel()
    : SculptTool({.startEuler = Vec3(0),
                  .endEuler = Vec3(0),
                  .startPosition = {0, 0, -0.5f},
                  .endPosition = Vec3(0),
                  .seconds = 0.5f,
                  .ease = Ease::InExpo,
                  .returnSeconds = 0.3f,
                  .returnEase = Ease::OutElastic,
                  .breakDelay = 0.45f,
                  .impactDelay = 0.5f}) {}

TapZone* Chisel::ZoneBy(const SculptPiece& statue, std::string_view name) const { return statue.GetIceBy(name); }

bool Chisel::IsNext(const SculptPiece& statue, int index) const { return statue.CheckTapIce(index); }

void Chisel::Break(SculptPiece& statue, const std::string& name, float delay) const { statue.BreakIce(name, delay); }

void SculptTear::AnimTearAction() {
  // A second call would start another flight and end the phase twice, so only the first one
  // counts.
  if (std::exchange(done, true)) return;
  Tweens().Move(node(), Vec3(0), kTearFlight).SetDelay(kTearDelay).SetEase(Ease::InSine).OnComplete([this] {
    statueTimeline->Play();
    PlaySound(SoundBank::icePolishStatue);
    PlayVoice(SoundBank::voiceGlowdrops);
    // With the wait of 0.5 seconds and the flight of 1, the phase ends about 3.5 seconds after the
    // button.
    Delay(kTimeToAdmire, &SculptTear::EndPhase);
  });
}

void SculptTear::EndPhase() { SculptManager::instance->FinishPhase(Stage::Tear); }

}  // namespace bawl
