// Work that takes longer than a frame, such as reading a large file through or decoding a picture, done on a thread of
// its own while the task that wants its answer waits.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/routine/background_work.h"
#include "engine/routine/task.h"

namespace bawl {

// The answer of `work`, which must not throw and must own all that it uses. If the waiting task ends first, the work
// still runs to its end, and its answer is dropped: nothing waits for it.
template <class T>
Task<T> OffThread(std::function<T()> work) {
  struct Outcome {
    std::optional<T> value;
    std::atomic<bool> done = false;
  };
  const auto outcome = std::make_shared<Outcome>();
  std::thread([work = std::move(work), outcome, running = std::make_unique<BackgroundWork>()] {
    outcome->value = work();
    outcome->done = true;
  }).detach();
  co_await Until([&outcome] { return outcome->done.load(); });
  co_return std::move(*outcome->value);
}

}  // namespace bawl
