// The daily tasks, with the time left to do them and a short cut to each. It is open while its node is active, and
// opening it on a new day starts that day's tasks.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "home/directors/home_director.h"
#include "home/tasks/task_progress.h"

namespace bawl {

class CanvasGroup;
class Label;
class TaskSection;
struct BabyInfo;

class TaskPopup : public Component {
 public:
  std::vector<Ref<TaskSection>> sections;
  Ref<Label> timerText;
  Ref<CanvasGroup> raycaster;  // Optional. It stops answering taps while a house loads.

  // The short cuts start from an island: anywhere else, and during a scene switch, it does nothing.
  void OnGoClicked(TaskType type);
  void Close();

 private:
  void WhenActivated() override;
  void UpdateSection(const TaskProgress& task);
  void ShowCountdown();
  Task<> GoToHouse(HomeDirector::QuickAccessArea area, Structs::Stats need);
  const BabyInfo* SelectRandomBabyForQuickAccess(Structs::Stats need) const;
};

}  // namespace bawl
