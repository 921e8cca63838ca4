#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Digests, as lower-case hexadecimal.
namespace bawl::platform {

std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
// Reads the file a piece at a time. Nothing if it cannot be read.
std::optional<std::string> Sha256OfFile(const std::filesystem::path& file);

}  // namespace bawl::platform
