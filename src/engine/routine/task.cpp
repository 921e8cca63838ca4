/*
 * Links task frames to their callers and passes control between them by returning the handle to
 * resume next.
 */
#include "engine/routine/task.h"

#include "engine/routine/job.h"

namespace bawl {

void TaskFrame::Suspend(Wait wait) { job->WaitFor(std::move(wait)); }

std::coroutine_handle<> TaskFrame::CallFrom(TaskFrame& callingFrame) {
  caller = &callingFrame;
  job = callingFrame.job;
  return job->ContinueIn(*this);
}

std::coroutine_handle<> TaskFrame::ReturnToCaller() {
  // The root has no caller, so control falls back to Job::Step, which finds it done.
  return caller ? job->ContinueIn(*caller) : std::noop_coroutine();
}

void TaskFrame::RethrowFailure() const {
  if (failure) std::rethrow_exception(failure);
}

}  // namespace bawl
