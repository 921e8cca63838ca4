#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bawl::platform {

struct HttpRequest {
  // Under http:, https: or bundle:. "bundle:data/x.json" is the file data/x.json of the packaged assets.
  std::string url{};
  // With a body the request is a POST; without, a GET.
  std::optional<std::string> body{};
  std::string contentType = "application/json";
  // If set, the answer is written here instead of being kept in memory. A failed transfer removes it.
  std::filesystem::path file{};
  // For the whole transfer, in seconds. With 0 it fails only when the connection stalls.
  double timeout = 0.0;
  // The longest answer taken, in bytes. One that announces more is refused before its body, and one that sends more
  // is cut off as soon as it does, so a server cannot fill the memory or the disk.
  std::int64_t maxBytes = kLongestByDefault;

  // Far more than any list, picture or set of values that the game reads.
  static constexpr std::int64_t kLongestByDefault = 32 << 20;
};

struct HttpResponse {
  // 0 when no server answered.
  int status = 0;
  std::string body{};
  // Empty exactly when the whole answer arrived, within `maxBytes`, with a status of 2xx. A redirect that was not
  // followed, "not modified" and the like have delivered nothing, and so are failures.
  std::string error{};

  bool ok() const { return error.empty(); }
};

struct HttpProgress {
  std::int64_t received = 0;
  // The announced length; 0 while it is not known.
  std::int64_t total = 0;
};

// A request under way. Destroying it cancels the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool IsDone() const = 0;
  virtual HttpProgress Progress() const = 0;
  // The outcome. Blocks until there is one, so ask IsDone first.
  virtual const HttpResponse& Wait() = 0;
};

// Requests run in the background and report every failure in their response.
class Http {
 public:
  virtual ~Http() = default;

  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
};

}  // namespace bawl::platform
