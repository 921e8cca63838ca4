/*
 * Saves pictures under new names by letting the filesystem itself settle who gets a name. Save
 * keeps no state of its own beyond the fixed root_, which is what lets several threads call it at
 * once.
 */
#include "platform/gallery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/log.h"

namespace bawl::platform {
namespace {

namespace fs = std::filesystem;

// Each name must be a single path component, or the picture could land outside its album or the
// root.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

}  // namespace

std::optional<fs::path> Gallery::Save(std::string_view album, std::string_view name,
                                      std::span<const std::uint8_t> bytes) {
  if (!IsPlainName(album) || !IsPlainName(name)) return std::nullopt;
  std::error_code ignored;
  fs::create_directories(root_ / album, ignored);

  const fs::path wanted(name);
  for (int n = 1;; ++n) {
    const std::string suffix = n == 1 ? "" : fmt::format("-{}", n);
    const fs::path file = root_ / album / (wanted.stem().string() + suffix + wanted.extension().string());
    // The "x" makes creation fail if the file exists, so checking and claiming a name are one
    // step. With "cat.png" taken, "cat-2.png" is tried next, then "cat-3.png".
    std::FILE* out = std::fopen(file.c_str(), "wbx");
    if (!out && errno == EEXIST) continue;
    if (out) {
      const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
      // fclose comes first in the test so that it runs even after a short write.
      if (std::fclose(out) == 0 && written) return file;
    }
    // Logged before the removal, which could change errno.
    log::Error("Cannot save {}: {}", file.string(), std::strerror(errno));
    if (out) fs::remove(file, ignored);
    return std::nullopt;
  }
}

}  // namespace bawl::platform
