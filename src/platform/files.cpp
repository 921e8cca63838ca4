/*
 * Reads and writes whole files, reporting failure through the result and not by filesystem
 * exceptions.
 */
#include "platform/files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace bawl::platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream in(file, std::ios::binary);
  // A file that has shrunk since it was measured gives a short read, and so nothing.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> serial = 0;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);

  fs::path draft = file;
  // The draft lies in the same folder, so the rename stays within one filesystem. Process id and
  // serial keep simultaneous writers apart: "a.json" might use "a.json.412-0.draft".
  draft += "." + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last bytes, so a full disk may show only here, before the old file is
  // replaced.
  out.close();
  if (out) fs::rename(draft, file, error);
  if (out && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace bawl::platform
