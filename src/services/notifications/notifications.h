// The list of reminders. Every start of the game schedules the automatic ones anew, so one fires only when the game has
// been left alone for its whole delay.
#pragma once

#include <string>
#include <vector>

#include "services/notifications/mobile_notifications_manager.h"

namespace bawl {

class Notifications : public Component {
 public:
  struct NotificationData {
    std::string id;
    bool automatic = false;
    std::string title, description;
    int hours = 0, mins = 0, secs = 0;
  };

  bool isTranslateId = false;  // Titles and descriptions are terms.
  std::vector<NotificationData> notis;

  void Init();
  // An index outside the list does nothing.
  void CreateNoti(int index);
  void CreateNoti(int index, MobileNotificationsManager::TimeSpan time);
  void CancelNoti(int index);
  void CancelAllNotis() { MobileNotificationsManager::instance->CancelAllNotifications(); }

 private:
  bool IsListed(int index) const { return index >= 0 && index < std::ssize(notis); }
  std::string TextOf(const std::string& entry) const;
};

}  // namespace bawl
