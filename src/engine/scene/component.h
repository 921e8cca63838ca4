// A piece of behaviour on a Node.
//
// Its life, in hooks: WhenWoken once, the first time its node is active; WhenActivated and WhenDeactivated each time it
// starts and stops being active; WhenStarted once, before its first update; WhenDestroyed at the end, if it ever woke.
// When several components become active together, all of them wake before the first is activated. A constructor must
// not use node() or engine().
//
// A component owns what it starts. All of it dies with the component; routines and ListenWhileActive subscriptions also
// end, for good, when it stops being active.
#pragma once

#include <functional>
#include <vector>

#include "engine/routine/job.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace bawl {

class Engine;
class Input;
class Node;
class Random;
class Resources;
class Time;
class Tweener;

// The steps of a frame that a component can take part in, in the order they run.
enum class Phase { Input, FixedStep, Update, Animation, LateUpdate, Layout, kCount };

class Component : public Object {
 public:
  Node& node() const { return *host; }
  Engine& engine() const;
  const Time& time() const;
  const Input& input() const;
  Random& random() const;
  Resources& resources() const;

  // Enabled, and on a node that is active in the tree.
  bool IsActive() const { return active; }
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  // Destroys this component alone; node().Destroy() takes the whole object.
  void Destroy();

  // Runs the routine's first step at once. On a component that is not active it does not run at all.
  Ref<Job> StartRoutine(Routine routine);
  void StopRoutines();
  // Like a routine, but it runs whether or not the component is active.
  Ref<Job> StartTask(Task<> task);

  // Calls a function, or a method of this component, after some game time, whether or not the component is active.
  Ref<Job> Delay(float seconds, std::function<void()> call);
  template <class Self, class Result>
  Ref<Job> Delay(float seconds, Result (Self::*method)()) {
    return Delay(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  void CancelDelays();

  // Makes tweens that this component owns; include "engine/tween/tweener.h".
  Tweener Tweens();

  // Subscribes a function, or a method of this component, for the component's life.
  template <class Handler, class... Args>
  std::weak_ptr<Subscription> Listen(Event<Args...>& event, Handler handler) {
    return event.Subscribe(OwnerOf(handler), std::move(handler));
  }
  // The same, until the component is deactivated. Call it from WhenActivated.
  template <class Handler, class... Args>
  void ListenWhileActive(Event<Args...>& event, Handler handler) {
    activeSubscriptions.push_back(Listen(event, std::move(handler)));
  }
  // Calls the handler in that phase of every frame until the component is deactivated. Call it from WhenActivated.
  template <class Handler>
  void EveryFrame(Phase phase, Handler handler) {
    ListenWhileActive(PhaseEvent(phase), std::move(handler));
  }

 protected:
  virtual void WhenWoken() {}
  virtual void WhenActivated() {}
  virtual void WhenStarted() {}
  virtual void WhenDeactivated() {}
  virtual void WhenDestroyed() {}

 private:
  friend class Node;
  friend class Scenes;

  template <class Handler>
  Component& OwnerOf(const Handler&) {
    return *this;
  }
  template <class Self, class Signature>
  Self& OwnerOf(Signature Self::*) {
    return static_cast<Self&>(*this);
  }

  Event<>& PhaseEvent(Phase phase) const;
  Ref<Job> StartJob(Routine routine, std::vector<Ref<Job>>* group);
  void Wake();
  void SyncActive();
  void Start();
  void RunDestroyHook();

  Node* host = nullptr;
  std::vector<Ref<Job>> routines;
  std::vector<Ref<Job>> delays;
  std::vector<std::weak_ptr<Subscription>> activeSubscriptions;
  bool enabled = true;
  bool awake = false;
  bool active = false;
  bool started = false;
  bool dying = false;
};

}  // namespace bawl
