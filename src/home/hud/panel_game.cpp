// PanelGame: showing, hiding and the buttons. Its bars are in panel_game_bars.cpp, its gifts in panel_game_gifts.cpp.
#include "home/hud/panel_game.h"

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_tweens.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/rewards/panel_letter.h"
#include "home/tasks/task_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

constexpr float kSlideTime = 1;
constexpr float kOffScreen = 500;
constexpr float kArrowInset = 50;
constexpr float kTimeBeforeLetter = 1;

// The tap is reported even when there is no house to carry it out.
void Request(const char* element, void (HomeDirector::*request)()) {
  AnalyticsManager::ReportInteraction(element);
  if (HomeDirector* home = HomeDirector::instance.Get()) (home->*request)();
}

}  // namespace

void PanelGame::WhenActivated() {
  PanelTransitions::WhenActivated();
  ListenWhileActive(EventsManager::OnSeeItem, &PanelGame::OnSeeItem);
  ListenWhileActive(EventsManager::OnUpdate, &PanelGame::OnUpdate);
  // Events are heard only while the HUD is active, so the icon is brought up to date by hand for
  // what was missed.
  OnSeeItem();
  item->SetActive(false);
}

void PanelGame::OnSeeItem() {
  dresserNewIcon->node().SetActive(PlayerManager::instance->itemManager->HasNotSeenAnyItem(visit::Baby(), false));
}

void PanelGame::Setup(Structs::Babies idBaby) {
  Show(0);
  const Structs::MiniGames miniGame = GameInfoManager::Instance()->GetBaby(idBaby)->miniGame;
  const bool hostsGame = miniGame != Structs::MiniGames::NoGame;
  // A game whose name reads "Puzzle" would take the sprite "mg_puzzle".
  if (hostsGame) minigameIcon->SetSprite("mg_" + utf8::ToLower(ToString(miniGame)));
  minigameButton->node().SetActive(hostsGame);
  // With no origin bar nothing flies; the gift bar just moves to the points there are.
  SetHappinessGift(nullptr, 0, false);

  const PlayerManager& player = *PlayerManager::instance;
  const BabyInfo& baby = player.babyManager->RecordOf(idBaby);
  // Both flags must be set, and the letter is held back while this is the baby whose happiness
  // gain is pending.
  if (baby.hasLetter && baby.showLetter && idBaby != player.happinessManager->happinessGainPending) {
    PanelLetter::instance().Setup(idBaby, kTimeBeforeLetter);
  }
}

// Skips the conditions that Setup checks. The flags are saved as well, so the letter still counts
// as there on a later visit.
void PanelGame::ForceShowLetter() {
  visit::Record().hasLetter = visit::Record().showLetter = true;
  PlayerManager::Save();
  PanelLetter::instance().Setup(visit::Baby(), kTimeBeforeLetter);
}

void PanelGame::Show(float delay) {
  PanelTransitions::Show(delay);
  CheckHideGiftBar();
  ShowUI();
}

void PanelGame::ShowUI() { Slide(true); }

void PanelGame::HideUI() {
  Slide(false);
  // Slide has just filled the list, so there is a last tween. All four take the same time, and the
  // end of this one stands for the end of all.
  slides.back()->OnComplete([this] { Hide(); });
}

void PanelGame::Slide(bool in) {
  // A slide away that is overtaken must not go on to hide the HUD.
  TolvaneUtils::CleanTweenList(slides);
  // Each part jumps to its starting end, even if it was halfway. Sliding in, the top goes from 500
  // to 0, the left arrow from -500 to 50 and the right arrow from 500 to -50.
  const auto slide = [&](Property<float> position, float shown, float hidden) {
    position.set(in ? hidden : shown);
    slides.push_back(Tweens().To(position, in ? shown : hidden, kSlideTime).SetEase(Ease::InSine));
  };
  slide(AnchoredYOf(*panelTop), 0, kOffScreen);
  slide(AnchoredYOf(*panelBottom), 0, -kOffScreen);
  slide(AnchoredXOf(*prevArrow), kArrowInset, -kOffScreen);
  slide(AnchoredXOf(*nextArrow), -kArrowInset, kOffScreen);
}

// Stops only what belongs to the HUD itself. The bar fills were started on the game director and
// run on, so happiness on its way is not lost. The gift's tweens are cut short wherever they are,
// which is why the item is hidden too, whereas the shake is completed to bring the frame back to
// its place.
void PanelGame::KillTweens() {
  StopRoutines();
  Kill(twMoveGiftIcon);
  Kill(twScaleGiftIcon);
  item->SetActive(false);
  shaker.Stop();
}

void PanelGame::OnClickLeft() { Request("move_room", &HomeDirector::OnClickLeftZone); }
void PanelGame::OnClickRight() { Request("move_room", &HomeDirector::OnClickRightZone); }
void PanelGame::OnClickFood() { Request("feed_baby", &HomeDirector::OnClickFood); }
void PanelGame::OnClickBath() { Request("bath_baby", &HomeDirector::OnClickBath); }
void PanelGame::OnClickSleep() { Request("sleep_baby", &HomeDirector::OnClickSleep); }
void PanelGame::OnClickDress() { Request("CLOSET_BUTTON", &HomeDirector::OnClickDress); }

void PanelGame::OnClickMinigame() {
  KillTweens();
  AnalyticsManager::ReportInteraction("MINIGAME_START");
  // A refusal ends here, so that no task progress, start event or interaction is counted for a
  // game that did not begin. The tap has been reported by then, and the HUD's animations stopped.
  if (!HomeDirector::instance || !HomeDirector::instance->OnClickMinigame()) return;
  TaskManager::instance->IncreaseProgress(TaskType::Play);
  MinigameStartedEvent(GameDirector::instance->currentMinigame, visit::Baby()).Log();
  visit::NoteInteraction();
}

void PanelGame::OnClickHome() {
  // Done before the house is left, so that no gift icon stays in mid-air on a HUD that outlives
  // the house.
  KillTweens();
  GameDirector::instance->OnGoWorld();
}

}  // namespace bawl
