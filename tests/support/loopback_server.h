// A web server on this machine for one test. Give it handlers, then ask for its address, which starts it.
#pragma once

#include <httplib.h>

#include <future>
#include <thread>

namespace bawl {

class LoopbackServer : public httplib::Server {
 public:
  // The ways in which a server can let the game down, for any method: "/500...", "/garbage...", "/cut..." (the body
  // breaks off) and "/stall..." (it stops, until the test is over).
  LoopbackServer() {
    Any("/500.*", [](const auto&, auto& out) { out.status = 500; });
    Any("/garbage.*", [](const auto&, auto& out) { out.set_content("\xFF<{ not what was asked for", "text/plain"); });
    Any("/(cut|stall).*", [this](const httplib::Request& in, httplib::Response& out) {
      out.set_content_provider(10, "text/plain", [this, stall = in.matches[1] == "stall"](size_t, size_t, auto& sink) {
        sink.write("{}", 2);
        if (stall) over.wait();
        return false;
      });
    });
  }

  ~LoopbackServer() override {
    finish.set_value();
    stop();
  }

  // Where nothing listens.
  static constexpr const char* kRefusing = "http://127.0.0.1:1";

  std::string Address(const std::string& path = "") {
    if (base.empty()) {
      base = "http://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1"));
      serving = std::jthread([this] { listen_after_bind(); });
      while (!is_running()) std::this_thread::yield();
    }
    return base + path;
  }

 private:
  void Any(const std::string& pattern, const Handler& handler) { Get(pattern, handler).Post(pattern, handler); }

  std::string base;
  std::promise<void> finish;
  std::shared_future<void> over = finish.get_future();
  std::jthread serving;
};

}  // namespace bawl
