/*
 * Keeps the threshold and the collected faults behind one mutex, which each function here holds
 * until it returns.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace bawl::log {
namespace {

constexpr size_t kFaultsKept = 32;
// Indexed by the value of Level, so the order must match the enum.
constexpr const char* kLevelNames[] = {"info", "warning", "error", "fault"};

std::mutex mutex;
Level threshold = Level::Warning;
std::vector<std::string> faults;

}  // namespace

void Write(Level level, std::string_view message) {
  const std::lock_guard lock(mutex);
  // Once 32 faults are waiting, later ones are still printed but not collected until TakeFaults
  // empties the list.
  if (level == Level::Fault && faults.size() < kFaultsKept) faults.emplace_back(message);
  if (level < threshold) return;
  std::fprintf(stderr, "%s: %.*s\n", kLevelNames[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

void SetThreshold(Level level) {
  const std::lock_guard lock(mutex);
  threshold = level;
}

std::vector<std::string> TakeFaults() {
  const std::lock_guard lock(mutex);
  return std::exchange(faults, {});
}

}  // namespace bawl::log
