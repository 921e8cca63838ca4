/*
 * Runs one request on a worker thread: Run opens the target file if there is one, a Session drives
 * libcurl, and Receive takes the pieces of the body into the file or the response. The worker sets
 * `done_` last, so the response may be read once IsDone is true or Wait has returned. Destroying
 * the transfer asks the worker to stop, which wakes the session from its wait, and joins it.
 */
#include "platform/curl_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace bawl::platform {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 8;
constexpr int kPollMs = 1000;
constexpr long kFirstSuccess = 200, kLastSuccess = 299;

}  // namespace

// The handles of one request. The multi interface is used because its wait can be woken, which makes cancelling
// immediate.
class CurlTransfer::Session {
 public:
  explicit Session(CurlTransfer& transfer) : transfer_(transfer) {
    const HttpRequest& request = transfer.request_;
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // An https request may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or a name lookup that hangs would outlast the time-out.
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // libcurl takes 0 as no limit; rounding up keeps a tiny time-out such as 0.0004 s at 1 ms.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeout * 1000.0)));
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    Set(CURLOPT_WRITEFUNCTION, &Session::OnData);
    Set(CURLOPT_WRITEDATA, this);
    if (request.body) {
      headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
      Set(CURLOPT_HTTPHEADER, headers_.get());
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
      // Followed as a GET, a redirect would report success for a body that was never delivered.
      Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }
    curl_multi_add_handle(multi_.get(), easy_.get());
  }

  // The easy handle has to leave the multi handle before either is freed, and the members go right
  // after this.
  ~Session() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  CURLcode Perform(const std::stop_token& stop) {
    // A stop that comes between the loop's check and the poll is not lost: the wake-up makes the
    // next poll return at once.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
      if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) return end->data.result;
      curl_multi_poll(multi_.get(), nullptr, 0, kPollMs, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  template <class T>
  T Get(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(easy_.get(), info, &value);
    return value;
  }

 private:
  // setopt is variadic, so the type must be exactly what the option expects: a number goes in as
  // long or curl_off_t, not int.
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  static size_t OnData(char* bytes, size_t, size_t size, void* user) {
    Session& self = *static_cast<Session*>(user);
    self.transfer_.total_ = std::max<curl_off_t>(self.Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0);
    return self.transfer_.Receive({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
  }

  CurlTransfer& transfer_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)) {
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  worker_ = std::jthread([this](const std::stop_token& stop) {
    Run(stop);
    done_ = true;
  });
}

const HttpResponse& CurlTransfer::Wait() {
  if (worker_.joinable()) worker_.join();
  return response_;
}

void CurlTransfer::Run(const std::stop_token& stop) {
  const bool toFile = !request_.file.empty();
  if (toFile) file_.open(request_.file, std::ios::binary);
  // A stream that was never opened is good too, so a request without a file passes; one whose file
  // would not open goes straight to the error below.
  if (file_) {
    Session session(*this);
    const CURLcode result = session.Perform(stop);
    const long status = session.Get<long>(CURLINFO_RESPONSE_CODE);
    response_.status = static_cast<int>(status);
    // Later errors replace earlier ones: without an answer the status is 0, and libcurl's message
    // takes the place of "HTTP 0".
    if (status < kFirstSuccess || status > kLastSuccess) response_.error = "HTTP " + std::to_string(status);
    if (result != CURLE_OK) response_.error = curl_easy_strerror(result);
    if (tooLong_) response_.error = "longer than " + std::to_string(request_.maxBytes) + " bytes";
  }
  if (!toFile) return;

  file_.close();
  // Closing flushes, so a full disk may show only here.
  if (!file_) response_.error = "Cannot write " + request_.file.string();
  std::error_code ignored;
  if (!response_.ok()) std::filesystem::remove(request_.file, ignored);
}

bool CurlTransfer::Receive(std::string_view bytes) {
  // With a limit of 10 and 8 received, 2 more bytes fit and 3 are refused.
  if (received_ + std::ssize(bytes) > request_.maxBytes) {
    tooLong_ = true;
    return false;
  }
  received_ += std::ssize(bytes);
  if (file_.is_open()) return file_.write(bytes.data(), std::ssize(bytes)).good();
  response_.body += bytes;
  return true;
}

}  // namespace bawl::platform
