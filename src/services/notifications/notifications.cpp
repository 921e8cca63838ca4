/*
 * Turns the entries of `notis` into notifications of the platform's manager, each addressed by its
 * place in the list. Both ways of creating one end in the overload that takes a delay, which
 * cancels the entry's id before creating it again.
 */
#include "services/notifications/notifications.h"

#include "engine/engine.h"
#include "engine/text/localization.h"

namespace bawl {

void Notifications::Init() {
  for (int index = 0; IsListed(index); ++index) {
    if (notis[index].automatic) CreateNoti(index);
  }
}

void Notifications::CreateNoti(int index) {
  using namespace std::chrono;
  if (!IsListed(index)) return;
  const NotificationData& noti = notis[index];
  // An entry of 1 hour, 30 mins and 15 secs gives a delay of 5415 seconds.
  CreateNoti(index, hours(noti.hours) + minutes(noti.mins) + seconds(noti.secs));
}

void Notifications::CreateNoti(int index, MobileNotificationsManager::TimeSpan time) {
  if (!IsListed(index)) return;
  CancelNoti(index);
  const NotificationData& noti = notis[index];
  MobileNotificationsManager::instance->CreateNotification(noti.id, TextOf(noti.title), TextOf(noti.description), time);
}

void Notifications::CancelNoti(int index) {
  if (IsListed(index)) MobileNotificationsManager::instance->CancelNotification(notis[index].id);
}

std::string Notifications::TextOf(const std::string& entry) const {
  return isTranslateId ? engine().localization().Translate(entry) : entry;
}

}  // namespace bawl
