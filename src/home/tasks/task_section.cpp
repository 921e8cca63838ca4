/*
 * Draws one task's state by switching its widgets and passes taps on: collecting goes straight to
 * TaskManager, while Go is raised as an event.
 */
#include "home/tasks/task_section.h"

#include "core/enum_names.h"
#include "engine/ui/label.h"
#include "home/tasks/task_manager.h"
#include "home/tasks/task_progress_bar.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

constexpr float kCollectedAlpha = 0.28f;

}  // namespace

void TaskSection::WhenWoken() {
  if (rewardAmountText) rewardAmountText->SetText(std::to_string(coinRewardAmount));
}

void TaskSection::UpdateSection(const TaskProgress& progress, bool instant) {
  // Collected is tested first, as it outranks complete. At 2 of 3 the Go button shows, at 3 of 3
  // the reward button, and once collected neither.
  const bool collected = progress.isCollected;
  if (sectionCanvasGroup) sectionCanvasGroup->alpha = collected ? kCollectedAlpha : 1;
  if (goButton) goButton->SetActive(!collected && !progress.isComplete());
  if (gainRewardButton) gainRewardButton->SetActive(!collected && progress.isComplete());
  if (collectedIcon) collectedIcon->SetActive(collected);
  if (progressBar) progressBar->UpdateBar(progress, instant);
}

void TaskSection::OnCollectClicked() {
  // The row is not redrawn here; TaskManager raises TaskUpdated once the coins are paid.
  TaskManager::instance->CollectTask(trackedTaskType, coinRewardAmount);
  TaskClickCollect(ToString(trackedTaskType)).Log();
}

void TaskSection::OnGoClicked() {
  GoButtonClicked.Raise(trackedTaskType);
  TaskClickGo(ToString(trackedTaskType)).Log();
}

}  // namespace bawl
