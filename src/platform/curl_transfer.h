#pragma once

#include <atomic>
#include <fstream>
#include <stop_token>
#include <thread>

#include "platform/http.h"

namespace bawl::platform {

// One http or https request, on a thread of its own so that neither the network nor the disk holds up a frame.
class CurlTransfer final : public HttpTransfer {
 public:
  explicit CurlTransfer(HttpRequest request);

  bool IsDone() const override { return done_; }
  HttpProgress Progress() const override { return {received_, total_}; }
  const HttpResponse& Wait() override;

 private:
  class Session;

  void Run(const std::stop_token& stop);
  bool Receive(std::string_view bytes);

  const HttpRequest request_;
  HttpResponse response_;  // The worker's until `done_`.
  std::ofstream file_;
  std::atomic<std::int64_t> received_ = 0;
  std::atomic<std::int64_t> total_ = 0;
  bool tooLong_ = false;  // The worker's.
  std::atomic<bool> done_ = false;
  std::jthread worker_;  // Last, so that it is stopped before what it uses goes.
};

}  // namespace bawl::platform
