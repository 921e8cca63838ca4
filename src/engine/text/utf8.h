// Text is UTF-8 everywhere; these are the few operations that must see whole characters.
#pragma once

#include <string>
#include <string_view>

namespace bawl::utf8 {

// A malformed sequence reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Change the case of the letters our languages are written in: ASCII, Latin-1 and the ligature œ.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace bawl::utf8
