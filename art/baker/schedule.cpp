/*
 * Works out which jobs a bake needs and runs them on several threads, each after what it waits
 * for. The constructor settles the graph through Want; in Run, each thread then picks its jobs in
 * Work, where mutex_ guards states_.
 */
#include "art/baker/schedule.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace bawl::art {

Schedule::Schedule(const std::vector<Job>& jobs, std::string_view only)
    : jobs_(jobs), prerequisites_(jobs.size()), states_(jobs.size(), State::Unwanted) {
  for (size_t job = 0; job < jobs.size(); ++job) {
    if (jobs[job].name.find(only) != std::string::npos) Want(job);
  }
}

// Walks depth first, so wanted_ lists a job after all its prerequisites. Meeting a job that is
// still Visiting means the walk has come round in a circle.
void Schedule::Want(size_t job) {
  if (states_[job] == State::Waiting) return;
  if (states_[job] == State::Visiting) throw std::runtime_error(jobs_[job].name + " waits for itself");
  states_[job] = State::Visiting;
  for (size_t other = 0; other < jobs_.size(); ++other) {
    const auto namesOther = [&](const std::string& prefix) { return jobs_[other].name.starts_with(prefix); };
    if (other == job || std::ranges::none_of(jobs_[job].after, namesOther)) continue;
    prerequisites_[job].push_back(other);
    Want(other);
  }
  states_[job] = State::Waiting;
  wanted_.push_back(job);
}

void Schedule::Run(int threads, const std::function<void(size_t)>& work) {
  std::vector<std::jthread> workers;
  // At least one worker, because the calling thread takes only graphics jobs.
  for (int i = 0; i < std::max(threads, 1); ++i) workers.emplace_back([&] { Work(false, work); });
  Work(true, work);
}

void Schedule::Work(bool graphics, const std::function<void(size_t)>& work) {
  const auto isDone = [&](size_t job) { return states_[job] == State::Done; };
  const auto isMine = [&](size_t job) {
    return states_[job] == State::Waiting && jobs_[job].needsGraphics == graphics;
  };
  const auto isReady = [&](size_t job) { return isMine(job) && std::ranges::all_of(prerequisites_[job], isDone); };

  std::unique_lock lock(mutex_);
  while (std::ranges::any_of(wanted_, isMine)) {
    const auto next = std::ranges::find_if(wanted_, isReady);
    if (next == wanted_.end()) {
      jobDone_.wait(lock);
      continue;
    }
    states_[*next] = State::Running;
    lock.unlock();
    work(*next);
    lock.lock();
    states_[*next] = State::Done;
    // Wakes all, since a single woken thread might be of the wrong kind for the job that is now
    // ready.
    jobDone_.notify_all();
  }
}

}  // namespace bawl::art
