#include "art/baker/stamp.h"

#include <fstream>

#include "platform/files.h"

// On disk: the fingerprint on the first line, then a digest and a path on each of the others.
namespace bawl::art {

std::optional<Stamp> Stamp::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  Stamp stamp;
  if (!std::getline(in, stamp.fingerprint)) return std::nullopt;
  for (std::string line; std::getline(in, line);) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    stamp.outputs[line.substr(blank + 1)] = line.substr(0, blank);
  }
  return stamp;
}

bool Stamp::Write(const std::filesystem::path& file) const {
  std::string text = fingerprint + "\n";
  for (const auto& [asset, digest] : outputs) text += digest + " " + asset + "\n";
  return platform::WriteFile(file, text);
}

}  // namespace bawl::art
