/*
 * Drives a chain of tasks from `root` to `innermost`, the one to resume next. Step runs it until
 * it suspends; WaitFor has then noted the wait that IsDue tests later.
 */
#include "engine/routine/job.h"

#include "engine/scene/guard.h"
#include "engine/time.h"

namespace bawl {
namespace {

// Sixty frames of 1/60 s must count as one second, whatever the rounding.
constexpr double kTimeTolerance = 1e-7;

}  // namespace

Job::Job(const Time& time, const Object& owner, Routine routine)
    : time(time), owner(owner.life()), root(std::move(routine)), innermost(&root->coroutine.promise()) {
  innermost->job = this;
}

void Job::Stop() {
  if (!IsAlive()) return;
  Expire();
  // A coroutine must not be destroyed while it runs, so a job stopped from within is left for Step
  // to clear.
  if (!stepping) root.reset();
}

void Job::Step() {
  stepping = true;
  innermost->handle.resume();
  stepping = false;
  const bool finished = root->coroutine.done();
  if (finished) Guarded("a routine", [this] { root->coroutine.promise().RethrowFailure(); });
  if (finished || !IsAlive() || IsOrphaned()) {
    Expire();
    root.reset();
  }
}

bool Job::IsDue(bool endOfFrame) const {
  if (endOfFrame || wait.kind == Wait::Kind::EndOfFrame) return endOfFrame && wait.kind == Wait::Kind::EndOfFrame;
  if (wait.kind == Wait::Kind::Condition) return wait.condition();
  const double now = wait.kind == Wait::Kind::RealTime ? time.RealNow() : time.Now();
  // The frame test makes even a wait of 0 seconds last until the next frame.
  return time.Frame() > suspendedInFrame && now + kTimeTolerance >= dueAt;
}

bool Job::IsOrphaned() const {
  // One dead object anywhere on the chain ends the whole job.
  for (const TaskFrame* frame = innermost; frame; frame = frame->caller) {
    if (frame->self.HasEnded()) return true;
  }
  return !owner.IsAlive();
}

void Job::WaitFor(Wait next) {
  wait = std::move(next);
  dueAt = (wait.kind == Wait::Kind::RealTime ? time.RealNow() : time.Now()) + wait.seconds;
  suspendedInFrame = time.Frame();
}

std::coroutine_handle<> Job::ContinueIn(TaskFrame& frame) {
  innermost = &frame;
  // The no-op handle returns control to Step, which then destroys the chain.
  return IsAlive() && !IsOrphaned() ? frame.handle : std::noop_coroutine();
}

}  // namespace bawl
