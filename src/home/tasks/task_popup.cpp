/*
 * Keeps the rows and the countdown current while it is open, and sends the child to where a task
 * is done. Task changes arrive through TaskUpdated, and taps on a row through the static
 * GoButtonClicked event. Tasks done in a house first pick a doll that needs the care and close the
 * popup after a pause; the others close it at once.
 */
#include "home/tasks/task_popup.h"

#include <fmt/chrono.h>

#include "app/data/game_info_manager.h"
#include "app/menu/panel_main.h"
#include "app/player/player_manager.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "home/directors/game_director.h"
#include "home/tasks/task_manager.h"
#include "home/tasks/task_section.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

using Area = HomeDirector::QuickAccessArea;
using Structs::Stats;

// A need at 0.85 makes a doll a candidate; one at 0.9 or above does not.
constexpr float kWantsCareBelow = 0.9f;
constexpr float kTimeToLeave = 2;

}  // namespace

void TaskPopup::WhenActivated() {
  TaskManager& tasks = *TaskManager::instance;
  ListenWhileActive(tasks.TaskUpdated, &TaskPopup::UpdateSection);
  ListenWhileActive(TaskSection::GoButtonClicked, &TaskPopup::OnGoClicked);
  EveryFrame(Phase::LateUpdate, &TaskPopup::ShowCountdown);
  // The reset comes before the rows are drawn, so they show the new day. On the same day it raises
  // no updates, which is why the loop below draws each row itself.
  tasks.CheckAndApplyDailyReset();
  for (const TaskProgress& task : tasks.TasksCopy()) UpdateSection(task);
  TaskOpenPopup().Log();
}

void TaskPopup::UpdateSection(const TaskProgress& task) {
  const auto section = std::ranges::find(sections, task.type, [](const auto& row) { return row->trackedTaskType; });
  // A task that no row tracks is passed over.
  if (section != sections.end()) (*section)->UpdateSection(task, false);
}

// With two hours and five minutes left this shows 02:05:00.
void TaskPopup::ShowCountdown() { timerText->SetText(fmt::format("{:%T}", TaskManager::instance->timeToReset())); }

void TaskPopup::Close() { node().SetActive(false); }

void TaskPopup::OnGoClicked(TaskType type) {
  const SceneLoader& loader = *SceneLoader::instance;
  if (loader.IsSwitching() || !engine().scenes().IsLoaded(loader.lastWorldScene())) return;
  switch (type) {
    case TaskType::Sleep:
      StartTask(GoToHouse(Area::Sleep, Stats::SleepLevel));
      return;
    case TaskType::Shower:
      StartTask(GoToHouse(Area::Shower, Stats::DirtyLevel));
      return;
    case TaskType::Feed:
      StartTask(GoToHouse(Area::Food, Stats::HungryLevel));
      return;
    case TaskType::Play:
      MenuDirector::instance->panelMain->OpenMinigamesSelector();
      break;
    case TaskType::Cinema:
      EventsManager::CastClickCinema();
      break;
    case TaskType::Global:
      // Global has no place to go to, so the popup only closes.
      break;
  }
  Close();
}

Task<> TaskPopup::GoToHouse(Area area, Stats need) {
  const BabyInfo* doll = SelectRandomBabyForQuickAccess(need);
  // If no doll needs this care, the popup stays open and nothing else happens.
  if (!doll) co_return;
  // The area travels in a static field, not as an argument, so it must be set before EnterHouse.
  HomeDirector::nextQuickAccess = area;
  GameDirector::instance->EnterHouse(true, GameInfoManager::Instance()->GetHouseSceneIndex(doll->babyName),
                                     doll->babyName);
  if (raycaster) raycaster->interactable = false;
  co_await RealSeconds(kTimeToLeave);
  // Switched back on before closing, or the popup would not answer taps when it is next opened.
  if (raycaster) raycaster->interactable = true;
  Close();
}

const BabyInfo* TaskPopup::SelectRandomBabyForQuickAccess(Stats need) const {
  std::vector<const BabyInfo*> candidates;
  for (BabyInfo& doll : PlayerManager::instance->babyManager->babies) {
    if (*doll.Need(need) < kWantsCareBelow) candidates.push_back(&doll);
  }
  // GoToHouse takes null as its sign to stop.
  return candidates.empty() ? nullptr : random().Pick(candidates);
}

}  // namespace bawl
