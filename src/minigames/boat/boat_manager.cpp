#include "minigames/boat/boat_manager.h"

#include "core/util/gauges.h"
#include "engine/anim/animator.h"
#include "engine/random.h"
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
constexpr int kReportedSteps = 1;
// Kivvia's turns on the deck, and how long she looks round at the child.
constexpr float kTurnToChild = 0.6f;
constexpr float kSaluteTime = 2.1f;  // The length of her salute.
constexpr float kTurnRound = 0.35f;
constexpr float kLookRoundFor = 1.3f;
// Seconds at the wheel between two looks round when no barrel is taken.
constexpr float kWatchLeast = 4.5f, kWatchMost = 7.5f;

// Where the child looks from: the shot that is live, or that the camera is on its way to.
Vec3 ChildsEye() {
  const CameraManager& cameras = *CameraManager::instance;
  for (const Ref<VirtualCamera>& shot : cameras.cameras) {
    if (shot && shot->node().IsActive()) return shot->node().Position();
  }
  return cameras.mainCamera->node().Position();
}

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
  // She waits for the start facing the child.
  TurnKivvia(true, 0);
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
  TurnKivvia(false, kTurnRound);
  babySkinManager->model->anim->SetPilot(true);
  StartRoutine(DoWatch());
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
  Stop(lookingRound);
  AnimHandler& kivvia = *babySkinManager->model->anim;
  kivvia.SetPilot(false);
  kivvia.SetSalute();
  // She salutes the child as the island comes into sight, and is back at the wheel to dock.
  TurnKivvia(true, kTurnRound);
  lookingRound = Delay(kSaluteTime, [this] { TurnKivvia(false, kTurnToChild); });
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
  Stop(lookingRound);
  TurnKivvia(true, kTurnToChild);
  babySkinManager->model->anim->anim->SetBool("isClaping", true);
  panelBoat->ShowPanelFinishGame(kFinishDelay);
}

void BoatManager::SetAnalyticsStep() {
  if (analyticsPhase <= kReportedSteps) MinigamePanel::ReportStep(analyticsPhase++);
}

void BoatManager::ReactToBarrel(bool gain) {
  if (phase != Phase::Riding && phase != Phase::Draining) return;
  Stop(lookingRound);
  lookingRound = StartRoutine(DoLookRound(gain));
}

Routine BoatManager::DoWatch() {
  while (phase == Phase::Riding || phase == Phase::Draining) {
    co_await Seconds(random().Range(kWatchLeast, kWatchMost));
    const bool atTheWheel = !lookingRound && (phase == Phase::Riding || phase == Phase::Draining);
    if (atTheWheel) lookingRound = StartRoutine(DoLookRound(false));
  }
}

Routine BoatManager::DoLookRound(bool claps) {
  AnimHandler& kivvia = *babySkinManager->model->anim;
  // She lets go of the wheel to turn round.
  kivvia.SetPilot(false);
  TurnKivvia(true, kTurnRound);
  if (claps) kivvia.SetHands();
  co_await Seconds(kLookRoundFor);
  TurnKivvia(false, kTurnRound);
  kivvia.SetPilot(true);
}

void BoatManager::TurnKivvia(bool towardsChild, float seconds) {
  Node& kivvia = babySkinManager->node();
  Quat to = kNoRotation;
  if (towardsChild) {
    const Vec3 eye = kivvia.parent()->ToLocal(ChildsEye());
    to = FromEuler({0, glm::degrees(std::atan2(eye.x, eye.z)), 0});
  }
  Kill(kivviaTurn);
  if (seconds <= 0) {
    kivvia.SetLocalRotation(to);
    return;
  }
  kivviaTurn = Tweens().RotateLocal(kivvia, to, seconds).SetEase(Ease::InOutSine);
}

}  // namespace bawl
