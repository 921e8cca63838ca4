#include "minigames/boat/boat_manager.h"

#include "core/util/gauges.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/scrolling_texture.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "minigames/boat/barrel.h"
#include "minigames/boat/boat_controller.h"
#include "minigames/boat/boat_info.h"
#include "minigames/boat/panel_boat_game.h"

namespace bawl {
namespace {

using Structs::BoatPositions;

constexpr float kTimeToSetUp = 0.5f;
// The buoys and pines repeat every this many units, and start this far behind the boat.
constexpr float kBuoySpacing = 5;
constexpr float kBuoysStart = -5;
// A barrel crosses the river in the time that the river flows this far.
constexpr float kRiverLength = 20;
const Vec3 kIslandStart{17, 0, 0};
constexpr float kIslandStop = 5;
constexpr float kIslandDistance = 12;
constexpr float kJettyX = 2.126f;
constexpr float kDockingDistance = 4.386f;
constexpr float kFinishDelay = 2.5f;
constexpr float kTurnToChild = 0.6f;
constexpr int kReportedSteps = 1;

}  // namespace

void BoatManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "boatScore", [this] { return double(score); });
  Gauges::Publish(*this, "boatPhase", [this] { return double(ToInt(phase)); });
  Gauges::Publish(*this, "boatLane", [this] { return double(ToInt(boatController->boatPosition)); });
}

void BoatManager::WhenStarted() {
  waterFloor->Freeze();
  babySkinManager->SetSkin(Structs::Babies::Kivvia, false);
  panelBoat->Setup();
}

void BoatManager::WhenDeactivated() {
  if (waterFloor) waterFloor->Freeze();
  if (boyasTween) boyasTween->Kill();
}

void BoatManager::InitGame() {
  phase = Phase::Riding;
  Delay(kTimeToSetUp, &BoatManager::InitSetups);
  AnimBoyas();
  // The river flows towards the boat as fast as the barrels drift.
  waterFloor->speed = {boatInfo->speed / waterTile, 0};
  waterFloor->Thaw();
  for (const Ref<Node>& thing : flowing) thing->SetActive(true);
  spawner->InitSpawners();
  StartRoutine(DoWaitTimeToEnd());
  island->SetPosition(kIslandStart).SetActive(false);
  babySkinManager->model->anim->SetPilot(true);
}

void BoatManager::InitSetups() { boatController->Setup(); }

void BoatManager::AnimBoyas() {
  boyas->SetPosition({kBuoysStart, 0, 0});
  boyasTween = Tweens()
                   .To(Along(Axis::X, PositionOf(*boyas)), kBuoysStart - kBuoySpacing, kBuoySpacing / boatInfo->speed)
                   .SetEase(Ease::Linear)
                   .SetLoops(Tween::kForever);
}

Routine BoatManager::DoWaitTimeToEnd() {
  co_await Seconds(boatInfo->timeToEnd);
  spawner->StopSpawners();
  phase = Phase::Draining;
  co_await Seconds(kRiverLength / boatInfo->speed);

  phase = Phase::Returning;
  BoatController& boat = *boatController;
  boat.MuteControl();
  // A lane change that is under way ends first, so that the boat always docks from the middle.
  co_await Until([&boat] { return !boat.moving; });
  if (boat.boatPosition == BoatPositions::Top) boat.TapBot();
  if (boat.boatPosition == BoatPositions::Bot) boat.TapTop();
  co_await Seconds(boatInfo->boatTurnDuration + 0.1f);
  EndPhase();
}

void BoatManager::EndPhase() {
  phase = Phase::Docking;
  AnimHandler& kivvia = *babySkinManager->model->anim;
  kivvia.SetPilot(false);
  kivvia.SetSalute();
  island->SetActive(true);
  Tweens()
      .To(Along(Axis::X, PositionOf(*island)), kIslandStop, kIslandDistance / boatInfo->speed)
      .SetEase(Ease::Linear)
      .OnComplete([this] { StartRoutine(DoDock()); });
}

Routine BoatManager::DoDock() {
  StopAll();
  CameraManager::instance->SetCamera(1);
  Node& boat = boatController->node();
  Tween& approach =
      Tweens().To(Along(Axis::X, PositionOf(boat)), kJettyX, kDockingDistance / boatInfo->speed).SetEase(Ease::OutSine);
  const Ref<Tween> docking = approach;
  co_await Until([docking] { return !docking; });
  boatController->vfxParent->SetActive(false);
  FinishGame();
}

void BoatManager::StopAll() {
  // The river stops where it stands.
  waterFloor->Freeze();
  if (boyasTween) boyasTween->Kill();
  for (const Ref<Node>& thing : flowing) thing->SetActive(false);
}

void BoatManager::FinishGame() {
  phase = Phase::Docked;
  // She turns to the child and claps.
  Node& kivvia = babySkinManager->node();
  const Vec3 eye = kivvia.parent()->ToLocal(CameraManager::instance->mainCamera->node().Position());
  const float towardsEye = glm::degrees(std::atan2(eye.x, eye.z));
  Tweens().RotateLocal(kivvia, FromEuler({0, towardsEye, 0}), kTurnToChild).SetEase(Ease::InOutSine);
  babySkinManager->model->anim->anim->SetBool("isClaping", true);
  panelBoat->ShowPanelFinishGame(kFinishDelay);
}

void BoatManager::SetAnalyticsStep() {
  if (analyticsPhase <= kReportedSteps) MinigamePanel::ReportStep(analyticsPhase++);
}

}  // namespace bawl
