// The coin gift at the end of a bath or a sleep.
#pragma once

#include <string>

#include "engine/routine/task.h"
#include "home/tasks/task_progress.h"

namespace bawl {

class Component;

// Shows the gift in the activity's scene, then credits the daily task and pays. It ends when the coins are paid, and
// they are paid even if the scene goes first.
Task<> GiveCareReward(Component& activity, std::string adPlacement, TaskType task);

}  // namespace bawl
