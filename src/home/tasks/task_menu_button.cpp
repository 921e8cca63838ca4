/*
 * Logs taps on the button and recomputes its badge from the whole task list at each task update.
 */
#include "home/tasks/task_menu_button.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "home/tasks/task_manager.h"
#include "services/analytics/analytics_events.h"

namespace bawl {

void TaskMenuButton::WhenWoken() {
  if (button) Listen(button->onClick, [] { TaskClickOpenButton().Log(); });
}

void TaskMenuButton::WhenActivated() {
  if (!TaskManager::instance) return;
  ListenWhileActive(TaskManager::instance->TaskUpdated, [this](const TaskProgress&) { RefreshBadge(); });
  // Updates raised while the button was inactive were missed, so the badge is set at once.
  RefreshBadge();
}

void TaskMenuButton::RefreshBadge() { notificationIcon->SetActive(TaskManager::instance->IsPendingCollection()); }

}  // namespace bawl
