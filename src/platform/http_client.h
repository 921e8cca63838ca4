#pragma once

#include <utility>

#include "platform/http.h"

namespace bawl::platform {

// Real HTTP, with certificates verified and redirects only to http and https. An address under bundle: is answered
// from the packaged assets and nowhere else, before Send returns, so a run that stays offline can be repeated exactly.
class HttpClient final : public Http {
 public:
  explicit HttpClient(std::filesystem::path assets) : assets_(std::move(assets)) {}

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;

 private:
  HttpResponse AnswerFromBundle(const HttpRequest& request) const;

  std::filesystem::path assets_;
};

}  // namespace bawl::platform
