/*
 * Copies the outputs of finished jobs to and from a folder, with stamps filed by fingerprint and
 * files by digest. Equal files of different jobs thus share one copy.
 */
#include "art/baker/store.h"

#include "art/baker/oven.h"
#include "platform/digest.h"
#include "platform/files.h"

namespace bawl::art {

bool Store::Restore(const std::string& fingerprint, Oven& oven) const {
  if (folder_.empty() || fingerprint.empty()) return false;
  const auto stamp = Stamp::Read(folder_ / "stamps" / fingerprint);
  if (!stamp) return false;

  // All files are read and checked before the first write, so a missing or damaged one leaves the
  // assets untouched and the job can still run.
  std::map<std::string, std::string> files;
  for (const auto& [asset, digest] : stamp->outputs) {
    auto bytes = platform::ReadFile(folder_ / "files" / digest);
    if (!bytes || platform::Sha256Hex(*bytes) != digest) return false;
    files[asset] = std::move(*bytes);
  }
  for (const auto& [asset, bytes] : files) oven.Write(asset, bytes);
  return true;
}

void Store::Keep(const Stamp& stamp, const std::filesystem::path& assets) const {
  if (folder_.empty() || stamp.fingerprint.empty()) return;
  for (const auto& [asset, digest] : stamp.outputs) {
    const auto bytes = platform::ReadFile(assets / asset);
    if (!bytes || !platform::WriteFile(folder_ / "files" / digest, *bytes)) return;
  }
  stamp.Write(folder_ / "stamps" / stamp.fingerprint);
}

}  // namespace bawl::art
