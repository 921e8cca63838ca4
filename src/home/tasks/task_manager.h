#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/util/date.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "home/tasks/task_progress.h"

namespace bawl {

// The six daily tasks. It lives for the whole run, takes up the saved tasks once the player is loaded, and writes every
// change back. The list starts afresh only when CheckAndApplyDailyReset finds a new local day.
class TaskManager : public Component {
 public:
  using TaskType = bawl::TaskType;
  using TaskProgress = bawl::TaskProgress;
  using JsonWrapper = TaskJsonWrapper;

  static inline Ref<TaskManager> instance;

  // One step towards a task that is not complete yet.
  void IncreaseProgress(TaskType typeToIncrease);
  // Returns at once; the coins come when the child has taken them. A task that is already collected pays nothing.
  void CollectTask(TaskType typeToCollect, int coinRewardAmount);
  bool IsPendingCollection() const;
  // Answers whether the list was reset.
  bool CheckAndApplyDailyReset();

  std::vector<TaskProgress> TasksCopy() const { return tasks; }
  // In local time.
  Date currentTime() const;
  Date nextMidnight() const;
  std::chrono::seconds timeToReset() const { return nextMidnight() - currentTime(); }

  std::string DataToJson() const;
  // A text that does not parse gives a fresh list.
  void LoadJson(std::string_view json);

  Event<const TaskProgress&> TaskUpdated;
  // Shows the child a gift of so many coins, and answers with the coins taken. Without it they are paid unseen.
  std::function<Task<int>(int coins)> presentCoins;
  std::vector<TaskProgress> tasks;

 private:
  void WhenWoken() override;
  Task<> TakeUpSavedTasks();
  Task<> Pay(TaskType type, int coins);
  void GenerateEmptyTaskList();
  TaskProgress* Find(TaskType type);
  void Save();
};

}  // namespace bawl
