#pragma once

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

// Whether an address that a server has sent may be followed: nothing that it names is on this device.
inline bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace bawl
