#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace bawl::platform {

// The player's pictures, a folder to an album. A name that is taken gets a suffix: nothing is ever overwritten.
// Alone among the services, it may be used from any thread.
class Gallery {
 public:
  explicit Gallery(std::filesystem::path root) : root_(std::move(root)) {}

  // Where the picture went, or nothing if it could not be saved.
  std::optional<std::filesystem::path> Save(std::string_view album, std::string_view name,
                                            std::span<const std::uint8_t> bytes);

 private:
  std::filesystem::path root_;
};

}  // namespace bawl::platform
