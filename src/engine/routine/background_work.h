// Work that runs beside the frames on a thread of its own, counted while it runs. The game itself needs no count; a
// clock that runs faster than the wall's, as a test's does, waits while there is any, so that such work takes as long
// on that clock as it really takes.
#pragma once

#include <atomic>
#include <future>
#include <memory>

namespace bawl {

// Held by the work for as long as it runs: made before its thread starts, and ended with the work.
class BackgroundWork {
 public:
  BackgroundWork() { running_.fetch_add(1); }
  ~BackgroundWork() { running_.fetch_sub(1); }
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  static bool AnyRunning() { return running_.load() > 0; }

 private:
  static inline std::atomic<int> running_ = 0;
};

// `work` on a thread of its own, counted until it returns: a future keeps what it ran until it is read, so the count
// ends inside it.
template <class Work>
auto InBackground(Work work) {
  return std::async(std::launch::async,
                    [work = std::move(work), running = std::make_unique<BackgroundWork>()]() mutable {
                      const struct Ended {
                        std::unique_ptr<BackgroundWork>& running;
                        ~Ended() { running.reset(); }
                      } ended{running};
                      return work();
                    });
}

}  // namespace bawl
