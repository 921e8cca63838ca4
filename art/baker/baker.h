#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/baker/recipes.h"

namespace bawl::art {

struct BakeOptions {
  std::filesystem::path assets;
  // A Store's folder, or empty.
  std::filesystem::path store{};
  // Only the jobs whose names contain this, and what they need.
  std::string only{};
  // Bakes those jobs even if nothing has changed.
  bool force = false;
  int threads = 1;
  // What code edited later than this makes is baked but not remembered.
  std::filesystem::file_time_type bakerBuilt = std::filesystem::file_time_type::max();
  // Told of each job that had work to do, as it ends. Never called from two threads at once.
  std::function<void(const std::string& job, double seconds, size_t done, size_t total)> onProgress{};
};

struct BakeReport {
  int baked = 0;
  int restored = 0;
  int upToDate = 0;
  // "job: what went wrong". What waits for a failed job is left as it was, and all else is still baked.
  std::vector<std::string> failures;
};

// Brings the assets up to date with the cookbook, and removes those that no job makes any more. It is safe to
// interrupt: the next bake does whatever was left. Throws if it cannot begin.
BakeReport Bake(const Cookbook& book, const BakeOptions& options);

}  // namespace bawl::art
