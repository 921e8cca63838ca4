/*
 * Sends requests through the HTTP client to a small server on the loopback address, which runs on
 * its own thread for the length of a test. Its routes redirect, echo, break off, stall or go on
 * without end, so that success, limits and cancelling can be checked from the response, the
 * transfer's progress and the file left on disk. A temporary folder holds both the assets behind
 * "bundle:" addresses and a file outside them that must stay out of reach.
 */
#include "platform/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/files.h"
#include "platform/temporary_folder.h"
#include "tests/support/loopback_server.h"

namespace bawl::platform {
namespace {

using httplib::Request;
using httplib::Response;

class HttpClientTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(folder.path() / "assets/data/hello.txt", "hello");
    WriteFile(folder.path() / "secret.txt", "secret");
    server.Get("/film", [this](const Request&, Response& out) { out.set_content(film, "video/mp4"); });
    // The target comes from the query, so a test can redirect to whatever it likes, a local file
    // included.
    server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    server.Get(R"(/status/(\d+))", [](const Request& in, Response& out) { out.status = std::stoi(in.matches[1]); });
    server.Get("/endless", [](const Request&, Response& out) { LoopbackServer::Endless(out); });
    server.Post("/moved", [](const Request&, Response& out) { out.set_redirect("/echo"); });
    server.Post("/echo", [](const Request& in, Response& out) {
      out.set_content(in.get_header_value("Content-Type") + " " + in.body, "text/plain");
    });
    // Promises ten bytes, sends three, and then breaks off: at once, or when the test is over.
    server.Get("/(cut|stall)", [this](const Request& in, Response& out) {
      // Returning false ends the connection with seven of the ten promised bytes unsent, which the
      // client has to notice.
      out.set_content_provider(10, "text/plain", [this, stall = in.path == "/stall"](size_t, size_t, auto& sink) {
        sink.write("abc", 3);
        if (stall) over.wait();
        return false;
      });
    });
    // Binding before the thread starts makes the port known here, so `base` is complete before a
    // request is sent.
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    // Releases a /stall handler that still waits. Left waiting, it would keep the server's thread
    // from ending, and the join of `serving` would hang.
    finish.set_value();
    server.stop();
  }

  HttpResponse Fetch(HttpRequest request) { return http.Send(std::move(request))->Wait(); }

  TemporaryFolder folder;
  const std::filesystem::path download = folder.path() / "download";
  const std::string film = std::string(300000, 'f');
  HttpClient http{folder.path() / "assets"};
  std::string base;
  std::promise<void> finish;
  std::shared_future<void> over = finish.get_future();
  httplib::Server server;
  // Declared last, so it is joined first, while the server and all that the handlers use still
  // exist.
  std::jthread serving;
};

TEST_F(HttpClientTest, GetsPostsAndDownloadsThroughRedirects) {
  EXPECT_EQ(Fetch({.url = base + "/go?to=/film"}).body, film);
  // The redirect is a 302 and /echo is registered for POST alone, so the answer proves that
  // method, body and content type were all kept.
  EXPECT_EQ(Fetch({.url = base + "/moved", .body = "{}"}).body, "application/json {}");

  const auto transfer = http.Send({.url = base + "/film", .file = download});
  EXPECT_TRUE(transfer->Wait().ok());
  EXPECT_EQ(transfer->Progress().received, std::ssize(film));
  EXPECT_EQ(transfer->Progress().total, std::ssize(film));
  EXPECT_EQ(ReadFile(download), film);
}

TEST_F(HttpClientTest, AFailedDownloadSaysSoAndLeavesNoFile) {
  const std::string secret = "file://" + (folder.path() / "secret.txt").string();
  // In turn: a 404, a body cut short, a redirect from the web to a local file, that file asked for
  // directly, and no address.
  for (const std::string& url : {base + "/missing", base + "/cut", base + "/go?to=" + secret, secret, std::string()}) {
    EXPECT_FALSE(Fetch({.url = url, .file = download}).ok()) << url;
    EXPECT_FALSE(std::filesystem::exists(download)) << url;
  }
  EXPECT_EQ(Fetch({.url = base + "/missing"}).status, 404);
  EXPECT_FALSE(Fetch({.url = base + "/stall", .timeout = 0.05}).ok());
  EXPECT_FALSE(Fetch({.url = base + "/film", .file = folder.path() / "no/such/folder"}).ok());
}

TEST_F(HttpClientTest, OnlyA2xxWithinTheLengthAllowedIsSuccess) {
  for (const int status : {300, 302, 304})
    EXPECT_FALSE(Fetch({.url = base + "/status/" + std::to_string(status)}).ok()) << status;
  EXPECT_TRUE(Fetch({.url = base + "/status/204"}).ok());

  const auto size = std::ssize(film);
  EXPECT_TRUE(Fetch({.url = base + "/film", .file = download, .maxBytes = size}).ok());
  // With a file the body goes to disk, and with an empty path into memory; the limit must hold for
  // both.
  for (const std::filesystem::path& file : {download, std::filesystem::path()}) {
    // The film is one byte over its limit of 299999; the endless answer would pass its limit of
    // 300000 sooner or later.
    for (const auto& [url, most] : {std::pair(base + "/film", size - 1), std::pair(base + "/endless", size)}) {
      const auto transfer = http.Send({.url = url, .file = file, .maxBytes = most});
      EXPECT_FALSE(transfer->Wait().ok()) << url;
      EXPECT_LE(transfer->Progress().received, most) << url;
      EXPECT_FALSE(std::filesystem::exists(download)) << url;
    }
  }
  // The bundle obeys the limit as well: "hello" has five bytes.
  EXPECT_FALSE(Fetch({.url = "bundle:data/hello.txt", .maxBytes = 4}).ok());
}

TEST_F(HttpClientTest, DroppingATransferCancelsIt) {
  // Waits for the first bytes, so that the transfer is dropped midway. Asking IsDone() too ends
  // the loop if the request fails early, where it would otherwise spin for good.
  auto transfer = http.Send({.url = base + "/stall", .file = download});
  while (transfer->Progress().received == 0 && !transfer->IsDone()) std::this_thread::yield();
  EXPECT_FALSE(transfer->IsDone());
  transfer.reset();
  // Checked at once: the partial file must be gone by the time the transfer's destructor returns.
  EXPECT_FALSE(std::filesystem::exists(download));
}

TEST_F(HttpClientTest, TheBundleAnswersAtOnceAndOnlyFromTheAssets) {
  // The query is not taken as part of the file's name.
  const auto transfer = http.Send({.url = "bundle:data/hello.txt?v=2", .file = download});
  EXPECT_TRUE(transfer->IsDone());
  EXPECT_EQ(ReadFile(download), "hello");

  // Two ways up with "..", an absolute path, and a folder instead of a file.
  for (const std::string& url : {std::string("bundle:../secret.txt"), std::string("bundle:/data/../../secret.txt"),
                                 "bundle:" + (folder.path() / "secret.txt").string(), std::string("bundle:data")}) {
    EXPECT_EQ(Fetch({.url = url}).status, 404) << url;
  }
  EXPECT_FALSE(Fetch({.url = "bundle:data/hello.txt", .body = "{}"}).ok());
}

}  // namespace
}  // namespace bawl::platform
