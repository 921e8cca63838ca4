#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bawl::platform {

// The device's reminders, and its subscriptions to push messages. Every call returns at once.
class Notifier {
 public:
  // Whatever is not named here, such as a badge, a light or a vibration, is off.
  struct Channel {
    static constexpr int kHighImportance = 4;

    std::string id, name, description;
    int importance = 0;
  };
  struct Notification {
    std::string title, text, smallIcon, largeIcon;
    std::chrono::local_seconds fireTime;
  };

  virtual ~Notifier() = default;

  virtual void RegisterChannel(const Channel& channel) = 0;
  // Answers the notification's number, which is never 0.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int number) = 0;
  virtual void CancelAll() = 0;
  // The numbers of those that have fallen due, and are not cancelled yet.
  virtual std::vector<int> Delivered() const = 0;

  virtual void SubscribeToTopic(const std::string& topic) = 0;
};

}  // namespace bawl::platform
