// A list of handlers that are called, in the order they subscribed, when the event is raised.
//
// Every subscription has an owner and is never called once the owner is destroyed. A raise works on the list as it was
// when the raise began: a handler added meanwhile waits for the next one, and one removed meanwhile is still called.
// Raising allocates nothing.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/object.h"

namespace bawl {

// One entry of an event's list.
class Subscription {
 public:
  virtual ~Subscription() = default;
  void Cancel();

 private:
  friend class EventBase;
  static constexpr uint64_t kNever = ~uint64_t{0};

  Life owner;
  std::array<char, 2 * sizeof(void*)> method{};  // The bytes of a member pointer; zero for other handlers.
  uint64_t cancelledAt = kNever;                 // On the clock that also stamps raises.
};

// The part of Event that does not depend on the payload.
class EventBase : public Object {
 public:
  // Removes every subscription of `owner`.
  void UnsubscribeAll(const Object& owner);
  void Clear();
  bool HasSubscribers() const;

 protected:
  using MethodKey = decltype(Subscription::method);

  // Marks one raise in progress, during which the list only grows.
  class Raising {
   public:
    explicit Raising(EventBase& event);
    ~Raising();
    // The next subscription to call, or null. `strict` passes over those cancelled since the raise began.
    Subscription* Next(bool strict);

   private:
    Ref<EventBase> event;  // A handler may destroy the event itself.
    std::shared_ptr<Subscription> current;
    uint64_t beganAt;
    size_t index = 0;
    size_t count;
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  std::weak_ptr<Subscription> Add(std::shared_ptr<Subscription> subscription, const Object& owner, MethodKey method);
  void Remove(const Object& owner, MethodKey method);

 private:
  static bool IsLive(const Subscription& subscription);
  void DropDead();

  std::vector<std::shared_ptr<Subscription>> subscriptions;
  int raisesInProgress = 0;
};

template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  std::weak_ptr<Subscription> Subscribe(const Object& owner, Handler handler) {
    return Add(std::make_shared<Entry>(std::move(handler)), owner, {});
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  std::weak_ptr<Subscription> Subscribe(Owner& owner, Method method) {
    Handler handler = [&owner, method](Args... args) { (owner.*method)(args...); };
    return Add(std::make_shared<Entry>(std::move(handler)), owner, KeyOf(method));
  }

  // Removes the last subscription of that owner and method, if there is one.
  template <class Method>
  void Unsubscribe(const Object& owner, Method method) {
    Remove(owner, KeyOf(method));
  }

  // A handler that throws ends the raise, and the failure reaches the caller.
  void Raise(Args... args) {
    Raising raising(*this);
    while (Subscription* next = raising.Next(false)) static_cast<Entry*>(next)->handler(args...);
  }

  // The engine's own form: a failure is logged and the raise goes on, and a cancelled handler is not called.
  void RaiseGuarded(std::string_view doing, Args... args) {
    Raising raising(*this);
    while (Subscription* next = raising.Next(true)) {
      Guarded(doing, [&] { static_cast<Entry*>(next)->handler(args...); });
    }
  }

 private:
  struct Entry : Subscription {
    explicit Entry(Handler handler) : handler(std::move(handler)) {}
    Handler handler;
  };
};

}  // namespace bawl
