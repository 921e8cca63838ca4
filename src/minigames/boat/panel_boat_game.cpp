/*
 * Shows the boat ride's score and the sums that change it. Setup starts the wind and makes the
 * pool of sum labels; BeginPlay then starts the hints and the ride. Take lends out a label, which
 * plays its own flight and comes back through Disable. A new score reaches the score label either
 * with a burst of icons, through ShowResources and BurstArrived, or through UpdateScore, which
 * holds it back while bursts are on their way. Both paths share burstsInFlight, pendingScore and
 * delayedScore.
 */
#include "minigames/boat/panel_boat_game.h"

#include "app/common/panel_show_resources.h"
#include "app/shell/menu_director.h"
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "home/cameras/camera_manager.h"
#include "minigames/boat/boat_controller.h"
#include "minigames/boat/boat_info.h"
#include "minigames/boat/boat_manager.h"

namespace bawl {
namespace {

using Structs::BoatPositions;

constexpr float kFirstHintDelay = 1;
constexpr float kSecondHintDelay = 0.5f;
constexpr int kBurstIcons = 5;
const Vec3 kPunch{0.25f};
constexpr float kPunchTime = 0.5f;
// The burst starts at the bow, where the barrel met the boat, and so clear of Kivvia's face as she turns round.
const Vec3 kAtTheBow{0.9f, 0.5f, 0};
// How far a sum rises as it fades, in canvas units.
constexpr float kRise = 170;

BoatManager& Ride() { return *BoatManager::instance; }

// Left for the left-hand lane, right for the right-hand one.
float Side(BoatPositions lane) { return lane == BoatPositions::Bot ? 1.0f : lane == BoatPositions::Top ? -1.0f : 0.0f; }

}  // namespace

void OperationLabel::SetSkin(Structs::Operations operation, int value) {
  // The equation uses the ride's score as it stands at this call, so it matters whether the score
  // is changed before or after the label is taken.
  label->SetText(boat::Equation(Ride().score, operation, value));
  label->color = Ride().boatInfo->GetColor(operation);
  node().SetActive(true);
}

Routine OperationLabel::Show() {
  UiRect& rect = UiRect::Of(node());
  const Vec2 start = rect.anchoredPosition();
  fade->alpha = 1;
  node().SetLocalScale(0.3f);
  Tweens().Scale(node(), 1, 0.35f).SetEase(Ease::OutBack);
  Tweens().To(AnchoredYOf(rect), start.y + kRise, kShowTime).SetEase(Ease::OutSine);
  // The fade waits 0.96 s of the 1.6 and takes the remaining 0.64, so it ends together with the
  // rise, just as the label is released.
  Tweens().To(AlphaOf(*fade), 0, kShowTime * 0.4f).SetDelay(kShowTime * 0.6f).SetEase(Ease::InSine);
  co_await Seconds(kShowTime);
  Release();
}

void OperationLabel::Release() {
  node().SetActive(false);
  panel->Disable(*this);
}

PanelBoatGame::PanelBoatGame()
    : MinigamePanel({.minigame = Structs::MiniGames::Boat,
                     .host = Structs::Babies::Kivvia,
                     .music = SoundBank::VeterinaryMiniGameSong,
                     .praise = SoundBank::GetRandomCoolClip}) {}

void PanelBoatGame::WhenActivated() {
  MinigamePanel::WhenActivated();
  // The scene is about to be loaded again, with a wind of its own.
  ListenWhileActive(EventsManager::OnReplayGame, [this] { wind.Stop(); });
}

void PanelBoatGame::Setup() {
  wind.Play(SoundBank::blizzardAmbient, SoundManager::kBlizzardVolume);
  scoreLabel->SetText("0");
  MinigamePanel::Setup();
  GeneratePool();
}

void PanelBoatGame::GeneratePool() {
  // The pool grows from a copy, kept inactive because a label starts its flight as soon as it is
  // activated.
  OperationLabel& base = operationLabelTemplate->node().Copy(node()).SetActive(false).Require<OperationLabel>();
  pool.emplace(base);
  pool->SetSize(poolSize);
}

void PanelBoatGame::BeginPlay() {
  StartRoutine(ShowInteractions());
  Ride().InitGame();
}

Routine PanelBoatGame::ShowInteractions() {
  co_await Seconds(kFirstHintDelay);
  ShowInteraction(kTapHint);
  const Ref<Node> first = interactions[kTapHint];
  // The swipe hint waits until the tap hint has gone, however long that takes, so the two are not
  // on the screen together.
  co_await Until([first] { return !first->IsActive(); });
  co_await Seconds(kSecondHintDelay);
  ShowInteraction(kSwipeHint);
}

void PanelBoatGame::ActionPanelFinishGameExit() {
  MinigamePanel::ActionPanelFinishGameExit();
  // The wind that Setup started is stopped on each of three ways out: here, on leaving by
  // agreement and on a replay.
  wind.Stop();
}

void PanelBoatGame::ActionPanelExitGameAgree() {
  MinigamePanel::ActionPanelExitGameAgree();
  wind.Stop();
}

// Needs the pool that Setup makes. A label comes back from its last flight moved, scaled and
// faded, so its place, turn and size are set anew here and its alpha in Show.
OperationLabel& PanelBoatGame::Take(Structs::Operations operation, int value) {
  OperationLabel& label = *pool->Take(true);
  label.panel = *this;
  Node& root = label.node();
  root.SetParent(node(), Node::Keep::LocalPose);
  const float width = UiRect::Of(node()).size().x;
  // On a panel 1000 units wide the label stands at -300 for the Top lane, 0 for the middle and 300
  // for Bot.
  UiRect::Of(root).SetAnchoredPosition({Side(Ride().boatController->boatPosition) * kLabelShift * width, 0});
  root.SetLocalRotation(kNoRotation).SetLocalScale(1);
  root.SetActive(true);
  label.SetSkin(operation, value);
  return label;
}

void PanelBoatGame::Disable(OperationLabel& label) { pool->Release(label); }

Vec3 PanelBoatGame::BurstStart() const {
  const Node& boat = Ride().boatController->node();
  const Vec3 onScreen = CameraManager::instance->mainCamera->WorldToScreenPoint(boat.Position() + kAtTheBow);
  return {onScreen.x, onScreen.y, 0};
}

void PanelBoatGame::ShowResources(int currentScore) {
  // Each burst counted here must come back through BurstArrived; while the count is above zero,
  // UpdateScore only stores what it is given.
  ++burstsInFlight;
  // This burst's score is newer than any that was waiting.
  pendingScore = -1;
  MenuDirector::instance->panelShowResources->ShowResources(
      Structs::ResourcesAnimated::BarrelBurst, Structs::ResourcesAnimation::Curve, kBurstIcons, BurstStart(),
      *scorePunch, [this, currentScore] { BurstArrived(currentScore); }, nullptr, nullptr, true, 0);
}

void PanelBoatGame::BurstArrived(int currentScore) {
  burstsInFlight = std::max(burstsInFlight - 1, 0);
  // While others are still on their way, what waits is kept for the last of them to land.
  if (scoreWorking()) return ShowScore(currentScore);
  UpdateScore(currentScore);
}

void PanelBoatGame::UpdateScore(int currentScore) {
  if (scoreWorking()) {
    pendingScore = currentScore;
    return;
  }
  // If a burst for 5 is flying when UpdateScore(3) comes, 3 waits; the landing shows 5, and 3
  // follows 0.2 s later. The delayed routine must start after ShowScore, which stops any earlier
  // one. -1 means that nothing waits.
  const int waiting = std::exchange(pendingScore, -1);
  ShowScore(currentScore);
  if (waiting >= 0 && waiting != currentScore) delayedScore = StartRoutine(DOSetScore(waiting, kPendingDelay));
}

void PanelBoatGame::ShowScore(int score) {
  if (delayedScore) delayedScore->Stop();
  Node& swelling = *scorePunch;
  // A punch starts from the size it finds, so one that is still swinging is put back to rest first.
  if (punch) punch->Kill();
  swelling.SetLocalScale(1);
  punch = Tweens().Punch(ScaleOf(swelling), kPunch, kPunchTime, 10, 1);
  scoreLabel->SetText(std::to_string(score));
}

void PanelBoatGame::SetScore(int score, float delay) {
  // A newer score cancels the one still waiting for its delay, which would otherwise overwrite it
  // later. This path changes the text without a punch.
  if (delayedScore) delayedScore->Stop();
  if (delay > 0) {
    delayedScore = StartRoutine(DOSetScore(score, delay));
  } else {
    scoreLabel->SetText(std::to_string(score));
  }
}

Routine PanelBoatGame::DOSetScore(int score, float delay) {
  co_await Seconds(delay);
  scoreLabel->SetText(std::to_string(score));
}

}  // namespace bawl
