/*
 * Pours water where the finger goes and makes the flowers it touches bloom. A press selects the
 * can, InitWatering tilts it and opens the stream, and the release hands over to EndWatering,
 * which undoes both and flies it home. Three flags keep the stages apart: _selected while the
 * finger holds it, _watering while water counts, and _lock from the release until it is home.
 * Setup must run before the first press, since it records where home is.
 */
#include "minigames/garden/watering_can.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/garden/flower.h"
#include "minigames/garden/garden_manager.h"

namespace bawl {
namespace {

constexpr float kStreamDelay = 0.1f;
constexpr float kStreamInTime = 0.5f;
constexpr float kStreamOutTime = 0.3f;
constexpr std::string_view kDissolveBottomToTop = "_DissolveBottomToTop";
constexpr std::string_view kDissolveTopToBottom = "_DissolveTopToBottom";

}  // namespace

void WateringCan::Setup() {
  _initPos = node().Position();
  collider->SetEnabled(false);
  _watering = false;
}

void WateringCan::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &WateringCan::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &WateringCan::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &WateringCan::OnTouchUp);
  ListenWhileActive(collider->onTriggerEnter, &WateringCan::OnWater);
  WateringTweenList.clear();
  // Starts with the foot fully missing, so no stream is seen before the first press.
  ShowStream(1, 0);
}

void WateringCan::ShowStream(float bottomToTop, float topToBottom) {
  Material& stream = waterStreamRenderer->material();
  stream.SetFloat(kDissolveBottomToTop, bottomToTop);
  stream.SetFloat(kDissolveTopToBottom, topToBottom);
}

void WateringCan::OnTouchDown(const Ray& ray) {
  // On its way home the can takes no new press, which would tilt it while it still flies.
  if (_lock && !_selected) return;
  _hit = engine().physics().Raycast(ray);
  if (!_hit || _selected) return;
  if (_hit->node != &node()) return;
  _selected = true;
  InitWatering();
}

void WateringCan::InitWatering() {
  wateringLoop.Play(SoundBank::wateringCanLoop, 1, true);
  // The tilt and the tilt back turn the same pivot, so the earlier tweens are cleared out before
  // new ones join the list.
  TolvaneUtils::CleanTweenList(WateringTweenList);

  Tween& tilt = Tweens().RotateLocal(*pivot, FromEuler({0, 0, kTilt}), kTiltTime).SetEase(Ease::InOutSine);
  // Water counts only once the can is fully tilted, so an upright can makes nothing bloom.
  tilt.OnComplete([this] {
    collider->SetEnabled(true);
    _watering = true;
  });
  WateringTweenList.emplace_back(tilt);

  ShowStream(1, 0);
  // The stream grows down from the spout as the value falls from 1 to 0. With its delay it is
  // whole after 0.1 + 0.5 = 0.6 seconds, just after the tilt ends at 0.5, and only then does the
  // foam start.
  Tween& stream = Tweens().Run(1, 0, kStreamInTime, [this](float value) { ShowStream(value, 0); });
  stream.SetDelay(kStreamDelay).SetEase(Ease::InOutSine).OnComplete([this] {
    waterFoamVFX->Play();
    ShowStream(0, 0);
  });
  WateringTweenList.emplace_back(stream);
}

void WateringCan::OnTouch(const Ray& ray) {
  if (!_selected || _lock) return;
  if (const std::optional<Vec3> ground = GardenManager::instance->GroundUnder(ray)) {
    // With the default height of 2, a finger over the ground at (1, 0, 3) holds the can at (1, 2,
    // 3). Where the ray finds no ground, the can stays put.
    node().SetPosition(*ground + kUp * rainingHeight);
  }
}

void WateringCan::OnTouchUp() {
  if (!_selected || _lock) return;
  _selected = false;
  EndWatering();
}

void WateringCan::EndWatering() {
  wateringLoop.Stop();
  TolvaneUtils::CleanTweenList(WateringTweenList);
  // Held through the tilt back and the flight, 0.5 + 1 = 1.5 seconds in all.
  _lock = true;

  Tween& tiltBack = Tweens().RotateLocal(*pivot, kNoRotation, kTiltTime).SetEase(Ease::InOutSine);
  tiltBack.OnComplete([this] {
    // The reach is shut before the flight starts, so flowers passed on the way home do not bloom.
    collider->SetEnabled(false);
    _watering = false;
    Tweens().Move(node(), _initPos, kFlightHomeTime).OnComplete([this] { _lock = false; });
  });
  WateringTweenList.emplace_back(tiltBack);

  waterFoamVFX->Stop();
  ShowStream(0, 0);
  // Now the head dissolves, so the last water seems to fall from the spout. It is gone after 0.1 +
  // 0.3 = 0.4 seconds, before the can is upright.
  Tween& stream = Tweens().Run(0, 1, kStreamOutTime, [this](float value) { ShowStream(0, value); });
  stream.SetDelay(kStreamDelay).SetEase(Ease::InOutSine);
  WateringTweenList.emplace_back(stream);
}

void WateringCan::OnWater(Collider& other) {
  if (!_watering) return;
  // A flower that has already bloomed ignores the call, so passing over it again does no harm.
  if (Flower* flower = GardenManager::instance->GetFlower(&other.node())) flower->BecomeInBeautifulFlower(false);
}

}  // namespace bawl
