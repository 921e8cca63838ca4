/*
 * Passes values through three maps: FetchError parses a finished answer into the fetched one,
 * Activate copies that to the active one, and Get looks there before the defaults. Parsing happens
 * only in FetchError, so it has to be polled before Activate.
 */
#include "platform/outside/http_remote_config.h"

#include <nlohmann/json.hpp>

#include "platform/outside_json.h"
#include "platform/settings.h"

namespace bawl::platform {
namespace {

using Json = nlohmann::ordered_json;

// The splash screen waits for the fetch.
constexpr double kFetchSeconds = 5;

}  // namespace

void HttpRemoteConfig::StartFetch() {
  // Replacing an earlier transfer destroys it, which cancels it.
  fetch_ = http_.Send({.url = settings_.Get("remoteConfigAddress"), .timeout = kFetchSeconds});
}

std::optional<std::string> HttpRemoteConfig::FetchError() {
  if (!fetch_) return "no fetch was started";
  if (!fetch_->IsDone()) return std::nullopt;
  const HttpResponse& response = fetch_->Wait();
  if (!response.ok()) return response.error;

  const std::optional<Json> answer = ReadOutsideJson<Json>(response.body);
  if (!answer || !answer->is_object()) return "the answer is not a JSON object";
  // Reached only with a usable answer, so a failed fetch leaves the earlier values.
  fetched_.clear();
  for (const auto& [key, value] : answer->items()) {
    // A null is left out, so Get falls back to the default. The number 5 becomes "5".
    if (!value.is_null()) fetched_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return "";
}

RemoteConfigClient::Value HttpRemoteConfig::Get(std::string_view key) const {
  if (const auto remote = active_.find(key); remote != active_.end()) return {remote->second, Source::RemoteValue};
  if (const auto own = defaults_.find(key); own != defaults_.end()) return {own->second, Source::DefaultValue};
  return {};
}

}  // namespace bawl::platform
