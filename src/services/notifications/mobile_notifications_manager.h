// The game's way to the device's notifications. Each is known by an id, under which the preferences keep the number
// that the device gave it. One that arrives while the game is running is removed at once.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/outside/notifier.h"

namespace bawl {

class Notifications;

class MobileNotificationsManager : public Component {
 public:
  using TimeSpan = std::chrono::duration<double>;

  static inline Ref<MobileNotificationsManager> instance;

  std::shared_ptr<platform::Notifier> notifier;
  std::string currentChannel = "mainChannel";
  std::string smallIcon = "smallicon";
  std::string largeIcon = "largeicon";
  Ref<Notifications> notifications;

  void CreateNotification(const std::string& notificationId, const std::string& title, const std::string& message,
                          TimeSpan delay, const std::string& subTitle = "");
  void CancelNotification(const std::string& notificationId);
  void CancelAllNotifications() { notifier->CancelAll(); }
  // Registers it and makes it current.
  void CreateChannel(std::string channelId);

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void RemoveDelivered();
};

}  // namespace bawl
