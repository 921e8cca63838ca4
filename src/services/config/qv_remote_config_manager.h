// The game's one way to the remote-configuration service. The catalogue loader has it register the defaults and fetch
// the server's values once, during the splash screen; from then on it answers reads by key. Every read is safe while
// the service is unusable, and gives an empty value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/run_state.h"
#include "engine/routine/task.h"
#include "platform/outside/remote_config_client.h"

namespace bawl {

class QVRemoteConfigManager {
 public:
  using Client = platform::RemoteConfigClient;

  static constexpr const char* kVideosDataEs = "videos_data_es";
  static constexpr const char* kVideosDataEn = "videos_data_en";
  static constexpr const char* kVideosDataPt = "videos_data_pt";
  static constexpr const char* kIsCinemaActive = "is_cinema_active";
  static constexpr const char* kMinTimeBetweenAds = "min_time_between_ads";

  // Gives the run its client, and forgets all that an earlier one said.
  static void Attach(std::unique_ptr<Client> client);
  static QVRemoteConfigManager& Instance();
  static bool Ready() { return RemoteConfig() != nullptr; }
  // Null until the client has said that it can work.
  static Client* RemoteConfig();

  // Ends when the service is ready, or after ten seconds.
  Routine WaitForServiceInitialization();
  // Registers the defaults, with these three catalogues among them, then fetches and activates.
  Task<> InitializeRemoteConfig(std::string videosDataEsValue, std::string videosDataEnValue,
                                std::string videosDataPtValue);
  // The same, but it never fails.
  Routine InitializeRemoteConfigRoutine(std::string videosDataEsValue, std::string videosDataEnValue,
                                        std::string videosDataPtValue);
  Task<bool> FetchRemoteConfigAsync();
  Task<> SetDefaultsAsync(Client::Values defaults);

  // A server's number that cannot be read, or is out of range, reads as the default registered for its key; a key
  // with neither reads as the type's empty value.
  std::string GetString(std::string_view key) const;
  int64_t GetLong(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  // "StaticValue", "RemoteValue", "DefaultValue" or "Unavailable".
  std::string GetValueSource(std::string_view key) const;
  // Whether the key's value is the server's own, rather than a default that stands in for it.
  bool IsFromServer(std::string_view key) const;

 private:
  void CheckDependencies();
  template <class Number>
  Number GetNumber(std::string_view key) const;

  static RunState<QVRemoteConfigManager> instance;

  std::unique_ptr<Client> app;
  Client* remoteConfig = nullptr;  // `app`, once it is ready.
  bool checked = false;
  Client::Values registered;  // The defaults, as the client was given them.
};

}  // namespace bawl
