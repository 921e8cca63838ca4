// Owns every running job and resumes, in the order they were started, those whose wait is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/job.h"

namespace bawl {

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time(time) {}

  // A job that has not run yet, so that its owner can take note of it first.
  Job& Create(const Object& owner, Routine routine);
  // Runs a new job to its first wait.
  void Begin(Job& job);

  void ResumeDue() { Resume(false); }
  void ResumeAtEndOfFrame() { Resume(true); }
  // Ends the jobs of dead owners. It must run before those owners' memory goes, since a job's locals may refer to it.
  void Sweep();

 private:
  void Resume(bool endOfFrame);

  const Time& time;
  std::vector<std::unique_ptr<Job>> jobs;
};

}  // namespace bawl
