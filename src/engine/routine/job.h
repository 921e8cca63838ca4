// A started routine, task or delayed call. A Ref<Job> reads as empty once it has finished or was stopped.
#pragma once

#include "engine/routine/task.h"

namespace bawl {

class Time;

class Job : public Object {
 public:
  Job(const Time& time, const Object& owner, Routine routine);

  // Ends it for good. A job that stops itself runs on to its next co_await.
  void Stop();

 private:
  friend class Scheduler;
  friend class TaskFrame;

  void Step();
  bool IsDue(bool endOfFrame) const;
  bool IsOrphaned() const;
  void WaitFor(Wait next);
  std::coroutine_handle<> ContinueIn(TaskFrame& frame);

  const Time& time;
  Life owner;
  std::optional<Routine> root;
  TaskFrame* innermost;
  Wait wait;
  double dueAt = 0;
  uint64_t suspendedInFrame = 0;
  bool stepping = false;
};

// Stops the job unless it is over already.
inline void Stop(const Ref<Job>& job) {
  if (job) job->Stop();
}

}  // namespace bawl
