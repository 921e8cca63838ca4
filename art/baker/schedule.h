#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "art/baker/recipes.h"

namespace bawl::art {

// The order of a bake: which jobs are wanted, which wait for which, and which thread takes each.
class Schedule {
 public:
  // Wants the jobs whose names contain `only`, and all they run after. Throws if jobs wait for each other in a circle.
  Schedule(const std::vector<Job>& jobs, std::string_view only);

  // Calls `work` once with the index of each wanted job, after it has returned for all that job waits for. Jobs that
  // need graphics run on the calling thread. `work` must not throw.
  void Run(int threads, const std::function<void(size_t)>& work);

  const std::vector<size_t>& wanted() const { return wanted_; }
  const std::vector<size_t>& Prerequisites(size_t job) const { return prerequisites_[job]; }

 private:
  enum class State { Unwanted, Visiting, Waiting, Running, Done };

  void Want(size_t job);
  void Work(bool graphics, const std::function<void(size_t)>& work);

  const std::vector<Job>& jobs_;
  std::vector<std::vector<size_t>> prerequisites_;
  std::vector<State> states_;
  std::vector<size_t> wanted_;
  std::mutex mutex_;
  std::condition_variable jobDone_;
};

}  // namespace bawl::art
