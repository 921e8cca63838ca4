#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bawl::platform {

// Values that a server can change without a new release. All of them travel as text. Nothing here blocks: what takes
// time is started, and then asked about.
class RemoteConfigClient {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;
  enum class Source { StaticValue, RemoteValue, DefaultValue };
  struct Value {
    std::string text;
    Source source = Source::StaticValue;
  };
  static constexpr int kAvailable = 0;

  virtual ~RemoteConfigClient() = default;

  // Nothing while the client is still finding out whether it can work; then kAvailable, or why it cannot.
  virtual std::optional<int> Readiness() = 0;
  virtual void SetDefaults(Values defaults) = 0;
  // Always asks the server.
  virtual void StartFetch() = 0;
  // Nothing while the fetch is under way; then what went wrong, which is empty if nothing did.
  virtual std::optional<std::string> FetchError() = 0;
  // Puts the fetched values in force.
  virtual void Activate() = 0;
  // The server's value, else the default, else the empty text.
  virtual Value Get(std::string_view key) const = 0;
};

}  // namespace bawl::platform
