#pragma once

#include <memory>

#include "platform/http.h"
#include "platform/outside/remote_config_client.h"

namespace bawl::platform {

class Settings;

// Remote configuration as one JSON object at the address "remoteConfigAddress". A value that is not a string is read
// as its JSON text, so a catalogue can be written in place.
class HttpRemoteConfig : public RemoteConfigClient {
 public:
  HttpRemoteConfig(Http& http, const Settings& settings) : http_(http), settings_(settings) {}

  std::optional<int> Readiness() override { return kAvailable; }
  void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
  void StartFetch() override;
  std::optional<std::string> FetchError() override;
  void Activate() override { active_ = fetched_; }
  Value Get(std::string_view key) const override;

 private:
  Http& http_;
  const Settings& settings_;
  std::unique_ptr<HttpTransfer> fetch_;
  Values defaults_, fetched_, active_;
};

}  // namespace bawl::platform
