// Asks the store whether there is a newer version, and if so hands the game over to the store's update flow. A flow
// that fails or is cancelled ends the game.
#pragma once

#include <memory>

#include "core/run_state.h"
#include "engine/routine/task.h"
#include "platform/outside/app_store.h"

namespace bawl {

class Engine;

class UpdateChecker {
 public:
  enum class UpdateState { CheckFailed, UpdateAvailable, NoUpdate };

  static void Attach(Engine& running, std::unique_ptr<platform::AppUpdateManager> store);
  static UpdateChecker& Instance();

  // Whatever the store throws reaches the caller.
  Task<UpdateState> CheckForUpdateAsync();

 private:
  Task<> WatchUpdateFlow();
  void EndUpdateFlow();

  static inline Service<Engine> engine;
  std::unique_ptr<platform::AppUpdateManager> appUpdateManager;
};

}  // namespace bawl
