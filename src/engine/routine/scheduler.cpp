#include "engine/routine/scheduler.h"

#include "engine/scene/guard.h"

namespace bawl {

Job& Scheduler::Create(const Object& owner, Routine routine) {
  return *jobs.emplace_back(std::make_unique<Job>(time, owner, std::move(routine)));
}

void Scheduler::Begin(Job& job) { job.IsOrphaned() ? job.Stop() : job.Step(); }

void Scheduler::Resume(bool endOfFrame) {
  // Jobs started during this pass have had their first step already.
  for (size_t i = 0, count = jobs.size(); i < count; ++i) {
    Job& job = *jobs[i];
    if (!job.IsAlive()) continue;
    bool due = false;
    if (job.IsOrphaned() || !Guarded("a wait's condition", [&] { due = job.IsDue(endOfFrame); })) job.Stop();
    if (due && job.IsAlive()) job.Step();
  }
}

void Scheduler::Sweep() {
  // By index: the destructor of a stopped job's local may start another job.
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (jobs[i]->IsAlive() && jobs[i]->IsOrphaned()) jobs[i]->Stop();
  }
  std::erase_if(jobs, [](const auto& job) { return !job->IsAlive(); });
}

}  // namespace bawl
