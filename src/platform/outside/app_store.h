#pragma once

#include <optional>
#include <string>

namespace bawl::platform {

// An app store's way of updating the game. Each request is started, and then has no result until it has finished.
class AppUpdateManager {
 public:
  struct UpdateInfo {
    bool available = false;
    std::string error{};  // Empty if the store answered.
  };
  enum class UpdateStatus { Installed, Failed, Canceled };

  virtual ~AppUpdateManager() = default;

  virtual void RequestUpdateInfo() = 0;
  virtual std::optional<UpdateInfo> Info() = 0;
  // The store takes over the screen, and restarts the game if it succeeds. It may not delete the game's assets.
  virtual void StartImmediateUpdate() = 0;
  virtual std::optional<UpdateStatus> Status() = 0;
};

// For a game that did not come from a store.
class NoStore final : public AppUpdateManager {
 public:
  void RequestUpdateInfo() override {}
  std::optional<UpdateInfo> Info() override { return UpdateInfo{}; }
  void StartImmediateUpdate() override {}
  std::optional<UpdateStatus> Status() override { return UpdateStatus::Failed; }
};

}  // namespace bawl::platform
