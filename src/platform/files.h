#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bawl::platform {

// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file in one step, so that no reader sees half of it. Creates its folder. False on failure.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bawl::platform
