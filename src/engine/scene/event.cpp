/*
 * Keeps an event's subscriptions and decides which of them a raise calls. Cancelling only stamps
 * an entry, and DropDead erases it later, when no raise is in progress. Cancellations and raises
 * take their numbers from one counter, so comparing two tells which came first.
 */
#include "engine/scene/event.h"

#include <algorithm>
#include <ranges>

namespace bawl {
namespace {

// Orders cancellations against the beginnings of raises, which is all that a snapshot of the list would be needed for.
uint64_t Stamp() {
  static uint64_t clock = 0;
  return ++clock;
}

}  // namespace

void Subscription::Cancel() {
  // The first stamp stands. Cancelled at 4 and again at 6, an entry would otherwise look live to a
  // raise that began at 5.
  if (cancelledAt == kNever) cancelledAt = Stamp();
}

EventBase::Raising::Raising(EventBase& raised) : event(raised), beganAt(Stamp()) {
  // DropDead does nothing once a raise is counted, so it runs before the increment. In a nested
  // raise it leaves the outer one's indexes intact.
  raised.DropDead();
  count = raised.subscriptions.size();
  ++raised.raisesInProgress;
}

EventBase::Raising::~Raising() {
  if (event) --event->raisesInProgress;
}

Subscription* EventBase::Raising::Next(bool strict) {
  while (event && index < count) {
    // Sharing ownership keeps the handler alive if its own call destroys the event.
    current = event->subscriptions[index++];
    // With a raise begun at 5, an entry cancelled at 7 is still called unless strict.
    const bool listed = strict ? current->cancelledAt == Subscription::kNever : current->cancelledAt > beganAt;
    if (listed && current->owner.IsAlive()) return current.get();
  }
  return nullptr;
}

void EventBase::UnsubscribeAll(const Object& owner) {
  for (const auto& subscription : subscriptions) {
    if (subscription->owner == owner.life()) subscription->Cancel();
  }
}

void EventBase::Clear() {
  for (const auto& subscription : subscriptions) subscription->Cancel();
}

bool EventBase::HasSubscribers() const {
  return std::ranges::any_of(subscriptions, [](const auto& subscription) { return IsLive(*subscription); });
}

std::weak_ptr<Subscription> EventBase::Add(std::shared_ptr<Subscription> subscription, const Object& owner,
                                           MethodKey method) {
  // An event that is seldom raised must not pile up the entries of listeners that came and went.
  if (subscriptions.size() == subscriptions.capacity()) DropDead();
  subscription->owner = owner.life();
  subscription->method = method;
  return subscriptions.emplace_back(std::move(subscription));
}

void EventBase::Remove(const Object& owner, MethodKey method) {
  for (const auto& subscription : std::views::reverse(subscriptions)) {
    if (IsLive(*subscription) && subscription->owner == owner.life() && subscription->method == method) {
      return subscription->Cancel();
    }
  }
}

bool EventBase::IsLive(const Subscription& subscription) {
  return subscription.cancelledAt == Subscription::kNever && subscription.owner.IsAlive();
}

void EventBase::DropDead() {
  if (raisesInProgress > 0) return;
  std::erase_if(subscriptions, [](const auto& subscription) { return !IsLive(*subscription); });
}

}  // namespace bawl
