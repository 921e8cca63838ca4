/*
 * Turns finger drags into progress for three vet tools, each asking the manager for the next phase
 * once its progress is complete. The syringe is carried until its decal reports contact; it then
 * settles in place and enables the plunger, whose drag takes _lerpTime from 1 down past 0. The
 * band-aid runs the other way, from 0 past 1, and the same value poses its clip. The bandage
 * counts time spent moving instead of distance. Progress is kept when the finger lifts.
 */
#include "minigames/vet/dressings.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "minigames/vet/panel_vet_game.h"
#include "minigames/vet/vet_manager.h"

namespace bawl {
namespace {

constexpr float kToHolderTime = 1;
constexpr float kHomeTime = 2;
constexpr float kFollowTime = 0.15f;
constexpr float kFloatDistance = 0.2f;
constexpr float kSettleTime = 1;
constexpr float kSettleTurnTime = 2;
// The finger's point is taken this far along the ray, and the plunger moves a fifth of its travel per unit there.
constexpr float kPlungerReach = 10;
constexpr float kPlungerGain = 2;
// The band-aid's progress per unit that the finger moves up at the depth where it took hold.
constexpr float kPeelGain = 30;
constexpr int kPlungerHint = 2;
// How often the roll of gauze turns on itself as the bandage unrolls, and how much thinner it ends.
constexpr float kRollTurns = 6;
constexpr float kRollThinning = 0.45f;

// May be null, so every caller here tests it.
VetManager* Manager() { return VetManager::instance.Get(); }

}  // namespace

// --- Syringe ---------------------------------------------------------------------------------------------------------

void Injection::WhenActivated() {
  HeldTool::WhenActivated();
  ListenWhileActive(EventsManager::OnOverDecal, &Injection::AutoHit);
}

// Ready answers false until the flight to the holder ends and sets _grabable. The decal comes on
// at the same moment.
void Injection::WhenStarted() {
  _decal->SetEnabled(false);
  _decal->node().SetActive(false);
  _movingObject = nullptr;
  _embolo->SetEnabled(false);
  PlacePlunger();
  Tweens().Move(node(), _holder->Position(), kToHolderTime).SetEase(Ease::OutBounce).OnComplete([this] {
    _decal->node().SetActive(true);
    _decal->SetEnabled(true);
    _grabable = true;
  });
}

// Once AutoHit has cleared _movingObject this does nothing, so lifting the finger does not send a
// settling syringe home.
void Injection::LetGo() {
  if (!_movingObject) return;
  _movingObject->node().layer = restLayer;
  if (_internalFase == 0) GoHome(_holder->Position(), LookRotation(_holder->Forward()), kHomeTime);
}

// A press on the pet takes nothing, but the finger may slide from there onto the syringe.
HeldTool::Take Injection::Grab(const RaycastHit& hit) {
  if (hit.node->layer == animalLayer) return Take::Passed;
  _movingObject = hit.collider;
  // While held, it must not catch the finger's ray itself, or Follow would not find the pet behind
  // it.
  TolvaneUtils::SetLayer(_movingObject->node(), Layer::IgnoreRaycast, true);
  // Starting afresh keeps a second grab of the plunger from jumping by the gap between the two
  // touches.
  _initPos = _ray.At(kPlungerReach);
  return Take::Held;
}

void Injection::Follow() {
  if (!_movingObject) return;
  if (_internalFase == 0) {
    Tweener tweens = Tweens();
    if (!_hit) {
      FloatUnderFinger(*_cam, kFloatDistance, kFollowTime);
    } else if (_hit->node->layer == animalLayer) {
      // The syringe keeps its x and follows only the y and z of the point hit. A hit on any other
      // layer leaves it where it is.
      tweens.Kill(kGoHolder);
      tweens.Move(node(), {node().Position().x, _hit->point.y, _hit->point.z}, kFollowTime).SetEase(Ease::InOutSine);
      tweens.Rotate(node(), LookRotation(_hit->normal), kFollowTime).SetEase(Ease::InOutSine);
    }
    return;
  }

  const Vec3 point = _ray.At(kPlungerReach);
  // The vertical part of the move counts too; x only gives the sign. Moving 0.3 left and 0.4 up is
  // 0.5 units, so step is -1 and _lerpTime drops by 0.1.
  float step = kPlungerGain * glm::distance(_initPos, point);
  if (point.x < _initPos.x) step = -step;
  if (!std::exchange(_boingSFX, true)) PlaySound(SoundBank::boing);
  _lerpTime += step / kPlungerReach;
  _initPos = point;
  if (_lerpTime < 0) {
    if (_flag) return;
    _lerpTime = 0;
    _flag = true;
    PlaySound(SoundBank::magicAppearance);
    if (VetManager* manager = Manager()) manager->NextPhase();
  }
  _lerpTime = std::min(_lerpTime, 1.0f);
  PlacePlunger();
}

void Injection::PlacePlunger() {
  const float at = glm::clamp(_lerpTime, 0.0f, 1.0f);
  _embolo->node().SetPosition(_maxIn->Position() + (_maxOut->Position() - _maxIn->Position()) * at);
}

void Injection::AutoHit(Node& decal, bool, bool) {
  // Clearing _movingObject takes the syringe out of the finger's control and makes later reports
  // of the same contact return here.
  if (&decal != &_decal->node() || !_movingObject) return;
  _movingObject->SetEnabled(false);
  _movingObject = nullptr;
  Tweener tweens = Tweens();
  tweens.Kill(node());
  tweens.Kill(kGoHolder);
  tweens.Rotate(node(), LookRotation(-decal.Forward()), kSettleTurnTime).SetEase(Ease::InOutSine);
  tweens.Move(node(), decal.Position(), kSettleTime).SetEase(Ease::InOutSine).OnComplete([this] {
    _embolo->SetEnabled(true);
    // LetGo can no longer restore a layer, so the plunger gets its own here. The turn takes twice
    // as long as the move and is still running now.
    _embolo->node().layer = restLayer;
    ++_internalFase;
    if (VetManager* manager = Manager()) manager->panelVet->ShowInteraction(kPlungerHint);
  });
}

// --- Band-aid --------------------------------------------------------------------------------------------------------

void BandAid::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &BandAid::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &BandAid::OnTouch);
}

void BandAid::WhenStarted() {
  // The clip must not advance by itself, as ShowProgress sets its pose from _lerpTime.
  anim->speed = 0;
  ShowProgress();
}

void BandAid::ShowProgress() { anim->Play("Plastrin", _lerpTime); }

void BandAid::OnTouchDown(const Ray& ray) {
  if (_flag) return;
  const auto hit = engine().physics().Raycast(ray, kInfinity, _mask2Include);
  if (!hit) return;
  _selected = hit->node;
  _initPos = hit->point;
  _distance = hit->distance;
}

void BandAid::OnTouch(const Ray& ray) {
  if (!_selected || _flag) return;
  const Vec3 point = ray.At(_distance);
  // At this gain 0.01 units up adds 0.3, so about 0.033 units peel the whole strip. Moving down
  // takes progress back, but not below 0.
  float step = kPeelGain * glm::distance(_initPos, point);
  if (point.y < _initPos.y) step = -step;
  _initPos = point;
  _lerpTime = std::max(_lerpTime + step, 0.0f);
  if (_lerpTime > 1) {
    if (!_flag) End();
    return;
  }
  ShowProgress();
  _selected->SetPosition(init->Position() + (final->Position() - init->Position()) * _lerpTime);
}

void BandAid::End() {
  _flag = true;
  if (VetManager* manager = Manager()) manager->NextPhase();
  node().SetParent(*_bone2Attach);
  // Removes the overshoot, such as 1.05 after 0.9 plus a step of 0.15, so that the last pose is
  // exactly the end of the clip.
  _lerpTime = 1;
  ShowProgress();
  _selected->SetPosition(final->Position());
  _selected->SetActive(false);
  _selected = nullptr;
}

// --- Bandage ---------------------------------------------------------------------------------------------------------

// It keeps how far it is wound when it goes from the still pet to the cheering one.
void Bandages::WhenActivated() {
  ShowProgress();
  ListenWhileActive(EventsManager::OnTouchDown, &Bandages::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &Bandages::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &Bandages::OnTouchUp);
}

namespace {

bool BandagesPhase() {
  const VetManager* manager = Manager();
  return manager && manager->currentSetup && manager->currentSetup->pet == Structs::Pets::Fuzzwick &&
         manager->currentPhase == 2;
}

}  // namespace

void Bandages::OnTouchDown(const Ray&) {
  if (BandagesPhase()) lastPos = input().pointer().position;
}

void Bandages::OnTouchUp() {
  if (BandagesPhase()) lastPos = Vec2(0);
}

void Bandages::OnTouch(const Ray&) {
  if (!BandagesPhase()) return;
  const Vec2 pointer = input().pointer().position;
  const Vec2 moved = pointer - lastPos;
  // The squared length will do, since VendaUpdate only asks whether it is above zero.
  VendaUpdate(glm::dot(moved, moved));
  lastPos = pointer;
}

// A frame with movement adds its own time, however far the finger went: a duration of 2 takes 120
// such frames at 60 a second. The duration must be above zero. Capping currentTime makes the last
// quotient exactly 1, and from then on the first line returns.
void Bandages::VendaUpdate(float delta) {
  if (_rotation >= 1) return;
  if (delta > 0) currentTime = std::min(currentTime + time().Delta(), duration);
  _rotation = currentTime / duration;
  ShowProgress();
  if (_rotation >= 1 && Manager()) Manager()->NextPhase();
}

void Bandages::ShowProgress() {
  if (band) band->material().SetFloat("_CutOff", _rotation);
  if (!roll || path.size() < 2) return;
  // It rides the end of the band, turning as the gauze comes off it, and grows thinner.
  const float along = glm::clamp(_rotation, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
  // The cap keeps path[i + 1] in range. With five points, 0.6 gives along 2.4, so the roll lies
  // 0.4 of the way from path[2] to path[3]; at 1, i is held at 3 and the mix reaches path[4].
  const size_t i = std::min(static_cast<size_t>(along), path.size() - 2);
  roll->SetPosition(glm::mix(path[i]->Position(), path[i + 1]->Position(), along - static_cast<float>(i)));
  roll->SetRotation(node().Rotation() * FromEuler({0, -kRollTurns * 360 * _rotation, 0}));
  roll->SetLocalScale(Vec3(1 - kRollThinning * _rotation, 1, 1 - kRollThinning * _rotation));
}

}  // namespace bawl
