#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace bawl {

// Where analytics events end: a line of JSON each, in a file of the profile. Nothing leaves the device. A full file
// becomes "<file>.1", replacing the one before, so the two never hold more than twice the limit.
class AnalyticsClient {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
  };

  static constexpr std::uintmax_t kDefaultLimit = 1 << 20;

  explicit AnalyticsClient(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit)
      : file(std::move(file)), limit(limit) {}

  void SetCollectionEnabled(bool enabled) { collecting = enabled; }
  void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});

 private:
  std::filesystem::path file;
  std::uintmax_t limit;
  bool collecting = false;
};

}  // namespace bawl
