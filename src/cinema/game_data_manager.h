// The cinema's catalogue in the player's language, and the switch that opens or shuts the cinema. Both come from the
// remote configuration, once, during the splash screen. The packaged catalogues are its defaults, and when it has
// nothing usable one embedded episode stands in.
#pragma once

#include <string_view>

#include "app/data/videos_info.h"
#include "engine/scene/component.h"

namespace bawl {

class GameDataManager : public Component {
 public:
  static inline Ref<GameDataManager> instance;

  VideosInfo videosInfo;
  bool IsCinemaActive = false;
  // In a development build, opens the cinema whatever the switch says.
  bool ignoreCinemaActiveCheckInEditor = true;

  // Never fails.
  Routine LoadGameInfo();
  bool CanAccessCinema() const;
  bool HasEpisodes() const { return !videosInfo.listVideos.empty(); }

  static std::string GetRemoteConfigKeyForLanguage(std::string_view languageName, std::string_view languageCode);
  VideosInfo GetFallbackDataForLanguage(std::string_view languageName, std::string_view languageCode) const;

 private:
  void WhenWoken() override;

  std::string GetLocalJson(const std::string& jsonName) const;
  void LoadVideoListFromRemoteConfig();
  void LoadFallbackData(std::string_view currentLanguage, std::string_view languageCode);
  void CleanupCinemaCacheAgainstCatalog() const;
  void LogLoadedCatalog(std::string_view source, std::string_view remoteConfigKey) const;
};

}  // namespace bawl
