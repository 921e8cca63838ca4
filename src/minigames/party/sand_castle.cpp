#include "minigames/party/sand_castle.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/party/panel_party_game.h"
#include "minigames/party/party_manager.h"

namespace bawl {
namespace {

constexpr float kReturnTime = 1;
constexpr Color kLampOff{1, 1, 1, 1};
constexpr Color kInside{0, 1, 0, 1};
constexpr Color kOutside{1, 0, 0, 1};

}  // namespace

void SandCastle::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &SandCastle::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &SandCastle::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &SandCastle::OnTouchUp);
  EveryFrame(Phase::Update, &SandCastle::ShowLamp);
}

void SandCastle::WhenStarted() {
  plane = Plane::Through(floor->Position(), floor->Up());
  led->sharedMaterial()->SetColor("_MainColor", kLampOff);
}

// A castle hidden in the hand, by a change of choice, is let go where it stands in its zone, or put back.
void SandCastle::WhenDeactivated() {
  if (!std::exchange(_selected, false)) return;
  if (!CheckInLimit()) node().SetPosition(lastPos);
}

bool SandCastle::IsCurrent() const { return PartyManager::instance->currentPhase == phase; }

bool SandCastle::CheckInLimit() const { return CheckInLimit(node().Position()); }

bool SandCastle::CheckInLimit(Vec3 pos) const { return limitZone->bounds().Contains(pos); }

void SandCastle::ShowLamp() {
  // Still held when a second finger confirmed its step: the finger's release will not reach it now, so it is let go
  // here, and flies back if it stands outside its zone.
  if (_selected && !IsCurrent()) {
    _selected = false;
    if (!CheckInLimit()) ReturnToLastPos();
  }
  inBound = CheckInLimit();
  led->material().SetColor("_MainColor", inBound ? kInside : kOutside);
}

void SandCastle::OnTouchDown(const Ray& ray) {
  if (!IsCurrent()) return;
  _hit = engine().physics().Raycast(ray);
  if (!_hit || _selected) return;
  if (_hit->node != &node() || block || !CheckInLimit()) return;
  lastPos = node().Position();
  _selected = true;
  PlaySound(SoundBank::grabObject);
}

void SandCastle::OnTouch(const Ray& ray) {
  if (!IsCurrent() || !_selected || block) return;
  const std::optional<float> distance = plane.Raycast(ray);
  if (distance && *distance > 0) node().SetPosition(ray.At(*distance));
}

void SandCastle::OnTouchUp() {
  if (!IsCurrent() || !_selected) return;
  _selected = false;
  if (!CheckInLimit()) {
    ReturnToLastPos();
  } else {
    PlaySound(SoundBank::dropStoneSuccess);
  }
  PartyManager::instance->panelParty->nextButton->SetActive(true);
}

void SandCastle::ReturnToLastPos() {
  block = true;
  PlaySound(SoundBank::dropStoneFail);
  Tweens().Move(node(), lastPos, kReturnTime).OnComplete([this] { block = false; });
}

}  // namespace bawl
