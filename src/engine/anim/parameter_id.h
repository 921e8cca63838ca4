// The name of an animator's parameter, boiled down to a number that is cheap to compare. Text converts to one by
// itself; keep the id where it is used often.
#pragma once

#include <cstdint>
#include <string_view>

namespace bawl {

class ParameterId {
 public:
  constexpr ParameterId() = default;
  constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
  constexpr explicit ParameterId(std::string_view name) {
    for (char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 1099511628211u;
  }

  auto operator<=>(const ParameterId&) const = default;

 private:
  uint64_t hash = 14695981039346656037u;
};

}  // namespace bawl
