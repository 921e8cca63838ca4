/*
 * Schedules and cancels device notifications under the game's own ids. Creating one stores the
 * device's number in the preferences under its id, and cancelling reads that number back. Waking
 * registers the channel that later notifications are sent on, and while the component is active
 * each Update clears what has been delivered.
 */
#include "services/notifications/mobile_notifications_manager.h"

#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace bawl {

void MobileNotificationsManager::WhenWoken() {
  // A later copy leaves the first in place and registers no channel, but it is not destroyed.
  if (instance) return;
  instance = *this;
  CreateChannel(currentChannel);
}

void MobileNotificationsManager::WhenActivated() {
  EveryFrame(Phase::Update, &MobileNotificationsManager::RemoveDelivered);
}

void MobileNotificationsManager::RemoveDelivered() {
  for (const int number : notifier->Delivered()) notifier->Cancel(number);
}

void MobileNotificationsManager::CreateChannel(std::string channelId) {
  currentChannel = std::move(channelId);
  notifier->RegisterChannel(
      {currentChannel, "Default Channel", "Generic notifications", platform::Notifier::Channel::kHighImportance});
}

void MobileNotificationsManager::CreateNotification(const std::string& notificationId, const std::string& title,
                                                    const std::string& message, TimeSpan delay, const std::string&) {
  const platform::Platform& device = engine().platform();
  // Rounds the delay to whole seconds: 90.6 becomes 91.
  const auto fireTime = device.clock.LocalNow() + std::chrono::round<std::chrono::seconds>(delay);
  const int number = notifier->Send({title, message, smallIcon, largeIcon, fireTime}, currentChannel);
  device.preferences.SetInt(notificationId, number);
}

void MobileNotificationsManager::CancelNotification(const std::string& notificationId) {
  notifier->Cancel(engine().platform().preferences.GetInt(notificationId));
}

}  // namespace bawl
