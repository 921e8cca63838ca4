/*
 * Converts between UTF-8 and whole code points. Decode and Encode do the bit work, and ToUpper and
 * ToLower go through both by way of Transform, so malformed input comes back from a case change
 * with U+FFFD in it.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace bawl::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCaseDistance = 'a' - 'A';

// × sits among the Latin-1 capitals but is no letter. Leaving it out also keeps ÷, 32 above it,
// unchanged by ToUpper.
bool IsCapital(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

template <class Change>
std::string Transform(std::string_view text, Change change) {
  std::u32string characters = Decode(text);
  for (char32_t& c : characters) c = change(c);
  return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
    // For é, C3 has two, leaving 3 as payload; A9 adds 0x29, which makes 0xE9.
    const int length = std::countl_one(lead);
    char32_t c = lead & (0x7F >> length);
    int missing = std::max(length - 1, 0);
    // Stops before a byte that is no continuation, so that byte is read next as a lead of its own.
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) c = c << 6 | (text[i++] & 0x3F);
    const bool valid = missing == 0 && length != 1 && length <= 4 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    characters += valid ? c : kReplacement;
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted mask: C0, E0 or F0 for 1, 2 or 3 following bytes.
    text += static_cast<char>(following == 0 ? c : (0xFF80 >> following) | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return text;
}

std::string ToUpper(std::string_view text) {
  return Transform(text, [](char32_t c) {
    return c == U'œ' ? U'Œ' : IsCapital(c - kCaseDistance) ? c - kCaseDistance : c;
  });
}

std::string ToLower(std::string_view text) {
  return Transform(text, [](char32_t c) { return c == U'Œ' ? U'œ' : IsCapital(c) ? c + kCaseDistance : c; });
}

}  // namespace bawl::utf8
