// Base64 in the standard alphabet, with padding.
#pragma once

#include <string>
#include <string_view>

namespace bawl {

std::string EncodeBase64(std::string_view bytes);
// Throws on a character outside the alphabet.
std::string DecodeBase64(std::string_view text);

}  // namespace bawl
