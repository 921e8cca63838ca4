/*
 * Fills the cells and turns a choice into a scene change. A cell passes its doll, or null for
 * none; a doll leads to her minigame and null to the photo booth, and the selector is hidden
 * either way.
 */
#include "app/menu/panel_minigames_selector.h"

#include "app/data/game_info_manager.h"
#include "app/menu/item_minigames_selector.h"
#include "app/menu/panel_main.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "home/directors/game_director.h"
#include "home/photos/panel_photos.h"
#include "home/records/baby_info.h"
#include "home/tasks/task_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {
namespace {

void Play(Structs::Babies doll) {
  AnalyticsManager::ReportInteraction("MINIGAME_START");
  MenuDirector::instance->panelMain->Hide(true, 0, nullptr);
  // LoadMinigame is not told which doll to use, so the director must have her before the call.
  GameDirector::instance->idBaby = doll;
  GameDirector::instance->LoadMinigame(false);
  TaskManager::instance->IncreaseProgress(TaskType::Play);
  QVAnalyticsManager::Instance().LogEvent(
      MinigameStartedEvent(GameInfoManager::Instance()->GetBaby(doll)->miniGame, doll));
}

void TakePhotos() {
  // The access method is set before the photos are opened, so that it is in place when their scene
  // loads.
  PanelPhotos::analyticAccessMethod = "main_panel";
  MenuDirector::instance->panelMain->OpenPhotos();
}

}  // namespace

void PanelMinigamesSelector::Setup() {
  for (int i = 0; i < std::ssize(minigames); ++i) minigames[i]->Setup(i);
}

void PanelMinigamesSelector::StartMinigame(const BabyInfo* babyInfo) {
  // During a scene switch nothing is started, but the panel still goes away.
  if (!SceneLoader::instance->IsSwitching()) babyInfo ? Play(babyInfo->babyName) : TakePhotos();
  // At once, since a need prompt makes the selector only to call this, and it must not flash up.
  Hide(true, 0, nullptr);
}

}  // namespace bawl
