/*
 * Picks the answer by the start of the URL: http and https go to a CurlTransfer, while bundle
 * addresses and unsupported ones are settled inside Send and come back as a FinishedTransfer. A
 * bundle answer is read, then checked for length, then written to the requested file.
 */
#include "platform/http_client.h"

#include "platform/curl_transfer.h"
#include "platform/files.h"

namespace bawl::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundleScheme = "bundle:";

class FinishedTransfer final : public HttpTransfer {
 public:
  explicit FinishedTransfer(HttpResponse response, std::int64_t size = 0)
      : response_(std::move(response)), size_(size) {}

  bool IsDone() const override { return true; }
  HttpProgress Progress() const override { return {size_, size_}; }
  const HttpResponse& Wait() override { return response_; }

 private:
  HttpResponse response_;
  std::int64_t size_;
};

}  // namespace

std::unique_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  if (request.url.starts_with("http://") || request.url.starts_with("https://")) {
    return std::make_unique<CurlTransfer>(std::move(request));
  }
  if (!request.url.starts_with(kBundleScheme)) {
    return std::make_unique<FinishedTransfer>(HttpResponse{.error = "Unsupported address \"" + request.url + "\""});
  }

  HttpResponse response = AnswerFromBundle(request);
  // The replacement has an empty body, so the size below becomes 0, and its error keeps the file
  // from being written.
  if (std::ssize(response.body) > request.maxBytes) response = {.status = response.status, .error = "too long"};
  // Taken before the body is moved out to the file, so that progress still reports the full
  // length.
  const auto size = static_cast<std::int64_t>(response.body.size());
  if (response.ok() && !request.file.empty() && !WriteFile(request.file, std::exchange(response.body, {}))) {
    response.error = "Cannot write " + request.file.string();
  }
  return std::make_unique<FinishedTransfer>(std::move(response), size);
}

HttpResponse HttpClient::AnswerFromBundle(const HttpRequest& request) const {
  if (request.body) return {.status = 405, .error = "HTTP 405"};

  // From "bundle:data/x.json?v=2" this cuts the query, then the scheme, and leaves "data/x.json".
  const std::string path = request.url.substr(0, request.url.find_first_of("?#")).substr(kBundleScheme.size());
  // A leading slash has to go, since joining an absolute path to assets_ would discard assets_.
  // Normalizing turns "a/../../b" into "../b", so a climb shows in the first component.
  const fs::path inside = fs::path(path).relative_path().lexically_normal();
  const bool escapes = inside.empty() || *inside.begin() == ".." || path.find('\0') != path.npos;
  auto bytes = escapes ? std::nullopt : ReadFile(assets_ / inside);
  if (!bytes) return {.status = 404, .error = "HTTP 404"};
  return {.status = 200, .body = std::move(*bytes)};
}

}  // namespace bawl::platform
