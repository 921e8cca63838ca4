/*
 * Takes the store's update from question to outcome by polling. CheckForUpdateAsync requests the
 * information, starts the flow if there is a newer version, and waits a bounded time for each
 * answer; a flow that is still silent by then passes to a background task. Both ways end in
 * EndUpdateFlow, which quits the game unless the update was installed. Attach has to come first,
 * since the engine and the store are used without a check.
 */
#include "services/startup/update_checker.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr int kPolls = 10;
constexpr double kPollSeconds = 1;

RunState<UpdateChecker> checker;

// Answers whether it finished in time.
Task<bool> Poll(std::function<bool()> isFinished) {
  // The condition is asked before each wait, so an answer that is already there costs no delay.
  // After the tenth wait the loop ends without asking, and the return below catches an answer that
  // came during it.
  for (int waits = kPolls; waits > 0 && !isFinished(); --waits) co_await RealSeconds(kPollSeconds);
  co_return isFinished();
}

}  // namespace

void UpdateChecker::Attach(Engine& running, std::unique_ptr<platform::AppUpdateManager> store) {
  engine.Attach(running);
  checker->appUpdateManager = std::move(store);
}

UpdateChecker& UpdateChecker::Instance() { return checker; }

Task<UpdateChecker::UpdateState> UpdateChecker::CheckForUpdateAsync() {
  appUpdateManager->RequestUpdateInfo();
  const bool answered = co_await Poll([this] { return appUpdateManager->Info().has_value(); });
  const std::string error = answered ? appUpdateManager->Info()->error : "Timeout";
  if (!error.empty()) {
    log::Warn("Update check failed: {}", error);
    co_return UpdateState::CheckFailed;
  }
  if (!appUpdateManager->Info()->available) co_return UpdateState::NoUpdate;

  appUpdateManager->StartImmediateUpdate();
  if (co_await Poll([this] { return appUpdateManager->Status().has_value(); })) {
    EndUpdateFlow();
  } else {
    log::Warn("Update failed: Timeout");
    // The player may still back out, and must not then be left on the splash screen.
    engine->scenes().Host().StartTask(WatchUpdateFlow());
  }
  co_return UpdateState::UpdateAvailable;
}

Task<> UpdateChecker::WatchUpdateFlow() {
  while (!appUpdateManager->Status()) co_await RealSeconds(kPollSeconds);
  EndUpdateFlow();
}

void UpdateChecker::EndUpdateFlow() {
  if (appUpdateManager->Status() == platform::AppUpdateManager::UpdateStatus::Installed) return;
  log::Warn("Update cancelled");
  engine->Quit();
}

}  // namespace bawl
