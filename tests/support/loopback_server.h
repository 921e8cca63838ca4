// A web server on this machine for one test. Give it handlers, then ask for its address, which starts it.
#pragma once

#include <httplib.h>

#include <future>
#include <thread>

namespace bawl {

class LoopbackServer : public httplib::Server {
 public:
  // The ways in which a server can let the game down, for any method: "/500...", "/garbage...", "/cut..." (the body
  // breaks off), "/stall..." (it stops, until the test is over), "/status/N..." (status N and nothing else, not even
  // the Location of a redirect) and "/endless..." (a body of no announced length that goes on for 8 MB).
  LoopbackServer() {
    Any("/500.*", [](const auto&, auto& out) { out.status = 500; });
    Any(R"(/status/(\d+).*)", [](const httplib::Request& in, auto& out) { out.status = std::stoi(in.matches[1]); });
    Any("/endless.*", [](const auto&, auto& out) { Endless(out); });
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

  // Sends a body of 8 MB in pieces, with no length announced.
  static void Endless(httplib::Response& out) {
    out.set_chunked_content_provider("video/mp4", [piece = std::string(1 << 16, 'e')](size_t sent, auto& sink) {
      if (sent >= 8 << 20) {
        sink.done();
        return true;
      }
      return sink.write(piece.data(), piece.size());
    });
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
