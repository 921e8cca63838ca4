#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/outside/notifier.h"

namespace bawl::platform {

class Clock;

// Keeps the schedule and the topics in a file of the profile. Nothing is shown on the desktop, and nothing is sent.
class ProfileNotifier final : public Notifier {
 public:
  struct Scheduled {
    Notification notification;
    std::string channelId;
  };

  // A file that cannot be read counts as an empty schedule.
  ProfileNotifier(std::filesystem::path file, const Clock& clock);

  void RegisterChannel(const Channel&) override {}
  int Send(const Notification& notification, const std::string& channelId) override;
  void Cancel(int number) override;
  void CancelAll() override;
  std::vector<int> Delivered() const override;
  void SubscribeToTopic(const std::string& topic) override;

  const std::map<int, Scheduled>& schedule() const { return schedule_; }
  const std::set<std::string>& topics() const { return topics_; }

 private:
  void Save() const;

  std::filesystem::path file_;
  const Clock& clock_;
  int lastNumber_ = 0;
  std::map<int, Scheduled> schedule_;
  std::set<std::string> topics_;
};

}  // namespace bawl::platform
