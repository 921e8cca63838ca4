// Reading JSON that comes from outside the game: a server's answer, or a record that the game left in the profile and
// anyone could have edited since. A few bytes can claim anything, so the nesting is bounded before the text is parsed
// (copying or destroying a value recurses once for every level), and a number is checked for range before it is
// converted.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace bawl::platform {

// Far deeper than anything the game reads, and far shallower than the stack allows.
inline constexpr int kDeepestOutsideJson = 64;

// Whether no array or object in the text lies more than `deepest` levels down. Only brackets are counted: whether the
// text is JSON at all is for the parser.
bool NestsWithin(std::string_view text, int deepest = kDeepestOutsideJson);

// The value, or nothing when the text is not JSON or nests too deep.
template <class Json = nlohmann::json>
std::optional<Json> ReadOutsideJson(std::string_view text) {
  if (!NestsWithin(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

// An integer from lowest to highest, from a JSON number that is exactly one. Nothing for a fraction, a number out of
// range (1e308), or anything that is not a number.
template <class Json>
std::optional<std::int64_t> IntegerIn(const Json& value, std::int64_t lowest, std::int64_t highest) {
  std::optional<std::int64_t> number;
  if (value.is_number_unsigned()) {
    const auto whole = value.template get<std::uint64_t>();
    if (whole <= static_cast<std::uint64_t>(INT64_MAX)) number = static_cast<std::int64_t>(whole);
  } else if (value.is_number_integer()) {
    number = value.template get<std::int64_t>();
  } else if (value.is_number_float()) {
    // Below 2^53 every whole double is exact, and converts without loss.
    constexpr double kExact = 9007199254740992.0;
    const auto real = value.template get<double>();
    if (real > -kExact && real < kExact && real == static_cast<double>(static_cast<std::int64_t>(real))) {
      number = static_cast<std::int64_t>(real);
    }
  }
  if (number && (*number < lowest || *number > highest)) number.reset();
  return number;
}

}  // namespace bawl::platform
