#pragma once

#include <algorithm>
#include <string_view>

#include "engine/routine/task.h"
#include "platform/http.h"

namespace bawl {

// Sends a request and waits for its outcome without holding up the frame. If the caller dies, so does the request.
inline Task<platform::HttpResponse> Fetch(platform::Http& http, platform::HttpRequest request) {
  const std::unique_ptr<platform::HttpTransfer> transfer = http.Send(std::move(request));
  co_await Until([&transfer] { return transfer->IsDone(); });
  co_return transfer->Wait();
}

// The waits between tries at a server that keeps failing: the first, then each twice the one before, up to the longest.
// A broken server is so asked less and less often, rather than at the same pace for as long as the game runs.
class Backoff {
 public:
  Backoff(double first, double longest) : next_(first), longest_(longest) {}

  // Seconds to wait before the next try.
  double Next() {
    const double wait = next_;
    next_ = std::min(next_ * 2, longest_);
    return wait;
  }

 private:
  double next_, longest_;
};

// Whether an address that a server has sent may be followed: nothing that it names is on this device.
inline bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace bawl
