#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace bawl::art {

// The record of a finished job: what it stood on, and what it made.
struct Stamp {
  // Empty if it must not be trusted next time.
  std::string fingerprint;
  // Asset path to the digest of its bytes.
  std::map<std::string, std::string> outputs;

  // Nothing if the file is missing or damaged.
  static std::optional<Stamp> Read(const std::filesystem::path& file);
  bool Write(const std::filesystem::path& file) const;
};

}  // namespace bawl::art
