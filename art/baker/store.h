#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "art/baker/stamp.h"

namespace bawl::art {

class Oven;

// Baked files kept by their content, so that several checkouts, or one that goes back and forth between branches, bake
// each thing once. Any number of bakers may share it: every file appears whole, and a stamp only after its files.
// It may be deleted at any time.
class Store {
 public:
  // With no folder, it keeps nothing.
  explicit Store(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // If it has all that a job with this fingerprint made, writes that through the oven.
  bool Restore(const std::string& fingerprint, Oven& oven) const;
  void Keep(const Stamp& stamp, const std::filesystem::path& assets) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace bawl::art
