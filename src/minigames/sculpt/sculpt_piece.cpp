/*
 * Keeps the state of the ice on a statue: which zones are whole, which comes next and how many
 * have been knocked off. A tool asks for a zone by name, checks its number against the first whole
 * one, and then orders a delayed break. The break marks the zone killed, hands its body to physics
 * and either sets the next badge pulsing or tells the manager that the phase is done. The badges
 * and the hint's mark read the manager's current phase at each update to know what to show.
 */
#include "minigames/sculpt/sculpt_piece.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/label.h"
#include "home/cameras/camera_manager.h"
#include "minigames/sculpt/sculpt_manager.h"

namespace bawl {
namespace {

using Stage = Structs::SculptPhases;

constexpr float kBlast = 500;
constexpr float kBlastRadius = 10;
constexpr float kBlastHeight = 0.5f;

// A badge stands out of its zone towards the camera of its phase, by as much as a zone of its kind is deep.
struct BadgeFit {
  // An index into the camera manager's `cameras`: 1 for the blocks' badges, 2 for those of the
  // ice.
  int camera;
  float towardCamera;
  float scale;
};
constexpr BadgeFit kOnBlock{1, 0.5f, 0.8f}, kOnIce{2, 0.2f, 0.45f};

// What has fallen lies a while, and then melts away, so that the plaza is clear for the next phase: the last block
// falls as the chisel's close view begins, and clear ice lying in front of it is costly to draw.
constexpr float kTimeOnTheGround = 2;
constexpr float kMeltTime = 0.8f;

}  // namespace

void TapZoneGizmo::PlayAnim(bool active) {
  if (!tweenAnimation) return;
  // A badge that is put away keeps the wish, and takes it up when it is shown.
  tweenAnimation->SetBool("pulse", active);
  if (tweenAnimation->IsActive()) tweenAnimation->Play(active ? "Pulse" : "Rest");
}

bool TapZone::isBlock() const { return node().name.find("block") != std::string::npos; }

void TapZone::SetKilled(bool value) {
  _killed = value;
  ShowIcon(false);
}

void TapZone::ShowIcon(bool show) {
  if (tapZoneGizmo) tapZoneGizmo->node().SetActive(show);
}

void TapZone::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &TapZone::ShowMarker); }

void TapZone::CreatePointIcon() {
  Node& marker = SculptManager::instance->tapZonePrefab->Copy(node());
  marker.SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
  const BadgeFit& fit = isBlock() ? kOnBlock : kOnIce;
  const Vec3 toCamera = CameraManager::instance->cameras.at(fit.camera)->node().Position() - marker.Position();
  const float distance = glm::length(toCamera);
  // A camera standing on the badge gives no direction; the badge then stays at the zone's origin
  // instead of being divided by zero.
  const Vec3 direction = distance > 1e-5f ? toCamera / distance : Vec3(0);
  marker.SetPosition(marker.Position() + direction * fit.towardCamera).SetLocalScale(fit.scale);
  tapZoneGizmo = marker.Require<TapZoneGizmo>();
  tapZoneGizmo->numLabel->SetText(std::to_string(index));
}

void TapZone::ShowMarker() {
  // Without the test for killed zones, the next update would bring back the badge that SetKilled
  // has just hidden.
  if (!tapZoneGizmo || _killed) return;
  const Stage phase = SculptManager::instance->currentPhase;
  const bool shown = isBlock() ? phase == Stage::Hammer : phase == Stage::Chisel;
  Node& marker = tapZoneGizmo->node();
  marker.SetActive(shown);
  if (shown) marker.LookAt(CameraManager::instance->mainCamera->node().Position());
}

TapZone* SculptPiece::Find(const Zones& zones, std::string_view name) {
  const auto found =
      std::ranges::find_if(zones, [name](const Ref<TapZone>& zone) { return zone->node().name == name; });
  return found == zones.end() ? nullptr : found->Get();
}

// Goes by the order of the list, not by the smallest number. With zones 1, 2 and 3 and the first
// one killed it gives 2, so only a touch on zone 2 counts as the next.
int SculptPiece::GetLastIndexAlive(const Zones& zones) {
  const auto alive = std::ranges::find_if(zones, [](const Ref<TapZone>& zone) { return !zone->killed(); });
  return alive == zones.end() ? 1 : (*alive)->index;
}

void SculptPiece::SetTapZoneAnim(int index, const Zones& zones) {
  const auto found = std::ranges::find(zones, index, [](const Ref<TapZone>& zone) { return zone->index; });
  if (found != zones.end() && (*found)->tapZoneGizmo) (*found)->tapZoneGizmo->PlayAnim(true);
}

Routine SculptPiece::DoBreakBlock(std::string blockName, float delay) {
  co_await Seconds(delay);
  BreakBlock(std::move(blockName));
}

Routine SculptPiece::DoBreakIce(std::string iceName, float delay) {
  co_await Seconds(delay);
  BreakIce(std::move(iceName));
}

void SculptPiece::BreakBlock(std::string blockName) {
  SoundManager::instance->PlaySfx(SoundBank::iceHammer, false, 1);
  if (Break(GetBlockBy(blockName), currentBlocks, blocks)) SculptManager::instance->FinishPhase(Stage::Hammer);
}

void SculptPiece::BreakIce(std::string iceName) {
  SoundManager::instance->PlaySfx(SoundBank::iceChisel, false, 1);
  TapZone* ice = GetIceBy(iceName);
  // This has to come before Break, which marks the piece killed and so would make the test fail. A
  // block keeps its collider when it falls.
  if (ice && !ice->killed()) {
    if (auto* grip = ice->node().Get<Collider>()) grip->SetEnabled(false);
  }
  if (Break(ice, currentIces, ices)) SculptManager::instance->FinishPhase(Stage::Chisel);
}

// A body that is still kinematic marks a zone not yet knocked off, so a second break of the same
// zone neither pushes it nor counts it again. With three zones the first break leaves `broken` at
// 1 and sets the next badge pulsing; the third makes it 3 and returns true. A name that matched no
// zone gives null, which adds nothing to the count.
bool SculptPiece::Break(TapZone* zone, int& broken, const Zones& zones) {
  if (zone) {
    if (!zone->killed()) zone->SetKilled(true);
    if (zone->rg && zone->rg->isKinematic()) {
      zone->rg->SetKinematic(false);
      const Node& statue = node();
      // The blast starts one unit in front of the statue and half a unit above its origin.
      zone->rg->AddExplosionForce(kBlast, statue.Position() + statue.Forward() + kUp * kBlastHeight, kBlastRadius);
      ++broken;
      Node& fallen = zone->node();
      // The piece is gone 2.8 seconds after its break: 2 lying and 0.8 shrinking. Its node is
      // switched off, not destroyed, since the statue's lists still refer to the zone.
      Tweens().Scale(fallen, 0, kMeltTime).SetDelay(kTimeOnTheGround).SetEase(Ease::InBack).OnComplete([&fallen] {
        fallen.SetActive(false);
      });
    }
  }
  if (broken < std::ssize(zones)) {
    SetTapZoneAnim(GetLastIndexAlive(zones), zones);
    return false;
  }
  return true;
}

void NextZoneMark::Follow() {
  const SculptManager& manager = *SculptManager::instance;
  if (!manager.currentSculptPiece) return;
  const SculptPiece& statue = *manager.currentSculptPiece;
  // Outside the chisel's phase the mark follows the blocks. Once every zone of the list is killed,
  // the next number is 1 again and the mark goes back to that zone's badge.
  const SculptPiece::Zones& zones = manager.currentPhase == Stage::Chisel ? statue.ices : statue.blocks;
  const int next = SculptPiece::GetLastIndexAlive(zones);
  for (const Ref<TapZone>& zone : zones) {
    if (zone->index == next && zone->tapZoneGizmo) node().SetPosition(zone->tapZoneGizmo->node().Position());
  }
}

}  // namespace bawl
