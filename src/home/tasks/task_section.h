// One row of the daily tasks. It offers the way to its task, then the reward, and at last shows it as done.
#pragma once

#include "engine/scene/component.h"
#include "home/tasks/task_progress.h"

namespace bawl {

class CanvasGroup;
class Label;
class TaskProgressBar;

class TaskSection : public Component {
 public:
  static inline Event<TaskType> GoButtonClicked;

  TaskType trackedTaskType{};
  int coinRewardAmount = 10;
  // Each is optional.
  Ref<CanvasGroup> sectionCanvasGroup;
  Ref<TaskProgressBar> progressBar;
  Ref<Node> goButton, gainRewardButton, collectedIcon;
  Ref<Label> rewardAmountText;

  void UpdateSection(const TaskProgress& progress, bool instant);
  void OnCollectClicked();
  void OnGoClicked();

 private:
  void WhenWoken() override;
};

}  // namespace bawl
