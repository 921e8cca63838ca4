/*
 * Fills the two bars with cells, keeps the hints in step with the play and reports the visit when
 * the panel goes. Setup notes the doll and builds the cells before the base set-up, and BeginPlay
 * hands over to the manager. The hints share currentInteraction: scrolling moves on from the
 * scroll hint, and the manager reads the same index before it brings up the camera hint.
 */
#include "minigames/makeup/panel_make_up_game.h"

#include "app/data/game_info_manager.h"
#include "core/events/events_manager.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/ui/scroll_view.h"
#include "home/directors/game_director.h"
#include "home/doll/baby_skin_manager.h"
#include "minigames/makeup/make_up_field.h"
#include "minigames/makeup/make_up_info.h"
#include "minigames/makeup/make_up_manager.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

constexpr float kNextHintDelay = 1;

MakeUpManager& Manager() { return *MakeUpManager::instance; }

}  // namespace

PanelMakeUpGame::PanelMakeUpGame()
    : MinigamePanel({.minigame = Structs::MiniGames::MakeUp,
                     .host = Structs::Babies::Tusselle,
                     .music = SoundBank::makeUpMiniGameSong,
                     .greeting = SoundBank::voiceIsCarnival,
                     // Every visit is reported as completed, whichever way it ends.
                     .reportsRuns = false}) {}

void PanelMakeUpGame::WhenActivated() {
  MinigamePanel::WhenActivated();
  // Both bars scrolling say the same to the hints.
  ListenWhileActive(_scrollRectFace->onScrolled, [this](float) { OnScrollFaces(); });
  ListenWhileActive(_scrollRectDecorations->onScrolled, [this](float) { OnScrollDetails(); });
}

void PanelMakeUpGame::Setup() {
  _doll = GameDirector::instance->idBaby;
  GenerateFields();
  MinigamePanel::Setup();
}

void PanelMakeUpGame::GenerateFields() {
  const MakeUpManager& manager = Manager();
  // Each picture list must be at least as long as its item list: item 3 takes pictures[3], and 3
  // is also the id its cell carries.
  const auto fill = [this](Node& content, const std::vector<MakeUpInfo::Item>& items, const auto& pictures,
                           bool draggable, const Ref<ScrollView>& bar) {
    for (int id = 0; id < std::ssize(items); ++id) {
      Node& cell = _fieldPrefab->Copy(content);
      cell.name = items[id].name;
      cell.SetActive(true).Require<MakeUpField>().Setup(id, draggable, pictures[id], bar);
    }
  };
  fill(*_noDraggableContent, manager.makeUpInfo->fullFace, manager.fullFace, false, _scrollRectFace);
  fill(*_draggableContent, manager.makeUpInfo->draggable, manager.draggable, true, _scrollRectDecorations);
}

void PanelMakeUpGame::BeginPlay() { Manager().InitGame(); }

void PanelMakeUpGame::ActionPanelExitGameAgree() {
  // Cleaned before the base handler runs, so the paint is gone by the time the exit is under way.
  Manager().babySkinManager->CleanMakeUp();
  MinigamePanel::ActionPanelExitGameAgree();
}

void PanelMakeUpGame::WhenDestroyed() {
  // A panel that was never set up has no doll to report on.
  if (!_doll) return;
  const float elapsed = static_cast<float>(time().RealNow()) - startTime;
  MinigameCompletedEvent(GameInfoManager::Instance()->GetBaby(*_doll)->miniGame, *_doll, elapsed).Log();
}

void PanelMakeUpGame::ShowInteraction(const Node* group) {
  MinigamePanel::ShowInteraction(group);
  // Only null resets the index, so a group shown by its node leaves currentInteraction as it was.
  if (!group) currentInteraction = -1;
}

void PanelMakeUpGame::ShowInteraction(int index) {
  MinigamePanel::ShowInteraction(index);
  currentInteraction = index;
}

Routine PanelMakeUpGame::DoShowWithDelay(int index, float delay) {
  co_await Seconds(delay);
  ShowInteraction(index);
}

void PanelMakeUpGame::OnScrollFaces() { OnScroll(); }

void PanelMakeUpGame::OnScrollDetails() { OnScroll(); }

void PanelMakeUpGame::OnScroll() {
  // Scrolling can report many times in one drag. Hiding sets the index to -1, so later reports
  // stop here and the paint hint is started once.
  if (currentInteraction != kScrollHint) return;
  HideInteractions();
  ShowInteraction(kPaintHint, kNextHintDelay);
}

}  // namespace bawl
