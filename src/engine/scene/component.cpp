/*
 * Carries a component through waking, activation, start and destruction, and ties its jobs and
 * subscriptions to those changes. SyncActive is the hub: SetEnabled, Destroy and the owning Node
 * call it after a condition changes, and it compares what should be with the active flag. Hooks
 * run through Guarded, and each flag changes before its hook, so a hook that calls back in finds
 * the new state.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweener.h"

namespace bawl {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

void StopAll(std::vector<Ref<Job>>& jobs) {
  // Emptying the list first keeps the loop on its own copy if stopping a job changes the list.
  for (const Ref<Job>& job : std::exchange(jobs, {})) Stop(job);
}

}  // namespace

Engine& Component::engine() const { return host->engine(); }
const Time& Component::time() const { return engine().time(); }
const Input& Component::input() const { return engine().input(); }
Random& Component::random() const { return engine().random(); }
Resources& Component::resources() const { return engine().resources(); }
Tweener Component::Tweens() { return {engine().tweens(), *this}; }
Event<>& Component::PhaseEvent(Phase phase) const { return engine().OnPhase(phase); }

void Component::SetEnabled(bool enable) {
  enabled = enable;
  engine().scenes().NoteChange();
  SyncActive();
}

void Component::Destroy() {
  if (std::exchange(dying, true)) return;
  SyncActive();
  RunDestroyHook();
  // Expiring comes after the hooks, so Refs to this component stay filled during WhenDeactivated
  // and WhenDestroyed.
  Expire();
  engine().scenes().NoteDeathIn(*host);
}

Ref<Job> Component::StartRoutine(Routine routine) {
  // WhenWoken runs just before the component counts as active, and may start routines too.
  const bool canRun = enabled && !dying && host->IsActiveInTree();
  return canRun ? StartJob(std::move(routine), &routines) : nullptr;
}

Ref<Job> Component::StartTask(Task<> task) { return StartJob(std::move(task), nullptr); }

Ref<Job> Component::Delay(float seconds, std::function<void()> call) {
  return StartJob(CallAfter(seconds, std::move(call)), &delays);
}

void Component::StopRoutines() { StopAll(routines); }

void Component::CancelDelays() { StopAll(delays); }

Ref<Job> Component::StartJob(Routine routine, std::vector<Ref<Job>>* group) {
  Scheduler& scheduler = engine().scheduler();
  Job& job = scheduler.Create(*this, std::move(routine));
  if (group) {
    std::erase(*group, nullptr);
    // The job is listed before its first step runs, so a StopRoutines or CancelDelays in that step
    // finds it.
    group->push_back(job);
  }
  scheduler.Begin(job);
  return job;
}

void Component::Wake() {
  if (awake || dying || !host->IsActiveInTree()) return;
  awake = true;
  Guarded(host->name, [this] { WhenWoken(); });
}

void Component::SyncActive() {
  const bool wanted = awake && enabled && !dying && host->IsActiveInTree();
  // This comes before the comparison because WhenWoken can start routines and then disable the
  // component, with active false both before and after.
  if (!wanted) StopRoutines();
  if (wanted == active) return;
  active = wanted;
  if (active) {
    if (!started) engine().scenes().QueueStart(*this);
    Guarded(host->name, [this] { WhenActivated(); });
    return;
  }
  for (const auto& subscription : std::exchange(activeSubscriptions, {})) {
    if (const auto live = subscription.lock()) live->Cancel();
  }
  Guarded(host->name, [this] { WhenDeactivated(); });
}

void Component::Start() {
  // While inactive, started stays false, so the next activation queues the component again.
  if (!active || std::exchange(started, true)) return;
  Guarded(host->name, [this] { WhenStarted(); });
}

void Component::RunDestroyHook() {
  if (std::exchange(awake, false)) Guarded(host->name, [this] { WhenDestroyed(); });
}

}  // namespace bawl
