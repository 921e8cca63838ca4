/*
 * Keeps the day's task list in memory and mirrors it as JSON text into the player's save.
 * IncreaseProgress changes a task, raises TaskUpdated and then saves. CollectTask marks a task at
 * once and leaves the rest to Pay, which adds the coins and then credits Global with one step.
 */
#include "home/tasks/task_manager.h"

#include "app/player/player_manager.h"
#include "core/singleton/claim_instance.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

using std::chrono::days;
using std::chrono::floor;

// Global needs 5 because each of the five other tasks gives it one step when collected; adding a
// task here means revisiting that number.
constexpr TaskProgress kFreshTasks[] = {
    {.type = TaskType::Global, .maxProgress = 5}, {.type = TaskType::Sleep, .maxProgress = 3},
    {.type = TaskType::Shower, .maxProgress = 3}, {.type = TaskType::Feed, .maxProgress = 5},
    {.type = TaskType::Play, .maxProgress = 2},   {.type = TaskType::Cinema, .maxProgress = 1},
};

}  // namespace

void TaskManager::WhenWoken() {
  // Filled first, so that lookups find all six tasks while the player is still loading.
  GenerateEmptyTaskList();
  if (ClaimInstance(instance, *this)) StartTask(TakeUpSavedTasks());
}

Task<> TaskManager::TakeUpSavedTasks() {
  // Any sooner, and the first step credited would write an empty day over the saved one.
  co_await Until([] { return PlayerManager::instance && PlayerManager::instance->IsLoaded(); });
  // The reset goes first: on a new day it puts a fresh list into taskDataJson, and the load then
  // reads that instead of yesterday's.
  CheckAndApplyDailyReset();
  LoadJson(PlayerManager::instance->taskDataJson);
}

void TaskManager::IncreaseProgress(TaskType typeToIncrease) {
  if (TaskProgress* task = Find(typeToIncrease); task && !task->isComplete()) {
    task->UpdateProgress(task->currentProgress + 1);
    const TaskProgress updated = *task;  // A listener may reset the list.
    TaskUpdated.Raise(updated);
    if (updated.isComplete()) TaskCompleteRequirements(ToString(typeToIncrease)).Log();
  }
  // Saves even when no step was added. Pay counts on this, as it also writes the collected mark.
  Save();
}

void TaskManager::CollectTask(TaskType typeToCollect, int coinRewardAmount) {
  TaskProgress* task = Find(typeToCollect);
  if (!task) return IncreaseProgress(TaskType::Global);
  if (task->isCollected) return;
  // Marked before the coins are presented, so a second tap in the meantime pays nothing.
  task->MarkCollected();
  StartTask(Pay(typeToCollect, coinRewardAmount));
}

Task<> TaskManager::Pay(TaskType type, int coins) {
  if (presentCoins) coins = co_await presentCoins(coins);
  PlayerManager::instance->AddMoney(coins);
  if (const TaskProgress* task = Find(type)) TaskUpdated.Raise(TaskProgress(*task));
  // When Global itself is collected at 5 of 5, this adds no step and only saves.
  IncreaseProgress(TaskType::Global);
}

bool TaskManager::IsPendingCollection() const {
  return std::ranges::any_of(tasks, [](const TaskProgress& task) { return task.isComplete() && !task.isCollected; });
}

bool TaskManager::CheckAndApplyDailyReset() {
  PlayerManager& player = *PlayerManager::instance;
  const Date now = currentTime();
  // Dates are compared, not hours: from 23:59 to 00:01 is a new day, from 00:01 to 23:59 on one
  // date is not, and neither is a clock set back.
  const bool isNewDay = floor<days>(player.lastTaskCheckLocalTime) < floor<days>(now);
  if (isNewDay) {
    GenerateEmptyTaskList();
    player.taskDataJson = DataToJson();
  }
  player.lastTaskCheckLocalTime = now;
  PlayerManager::Save();
  // Listeners hear of the reset after the save, and the loop runs over a copy, so a listener that
  // changes the list does not disturb it.
  if (isNewDay) {
    // Yesterday's rewards are gone, and so must their badge be.
    for (const TaskProgress& task : TasksCopy()) TaskUpdated.Raise(task);
  }
  return isNewDay;
}

Date TaskManager::currentTime() const { return PlayerManager::instance->LocalNow(); }

Date TaskManager::nextMidnight() const { return floor<days>(currentTime()) + days(1); }

std::string TaskManager::DataToJson() const { return JsonWrapper{tasks}.ToJson(); }

void TaskManager::LoadJson(std::string_view json) {
  if (auto saved = JsonWrapper::FromJson(json)) {
    tasks = std::move(saved->tasks);
  } else {
    GenerateEmptyTaskList();
  }
}

void TaskManager::GenerateEmptyTaskList() { tasks.assign(std::begin(kFreshTasks), std::end(kFreshTasks)); }

TaskProgress* TaskManager::Find(TaskType type) { return FindRecord(tasks, type, &TaskProgress::type); }

void TaskManager::Save() {
  PlayerManager::instance->taskDataJson = DataToJson();
  PlayerManager::Save();
}

}  // namespace bawl
