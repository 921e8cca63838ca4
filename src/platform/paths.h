#pragma once

#include <filesystem>

namespace bawl::platform {

// Where the game reads and writes.
struct Paths {
  // The packaged assets, read-only. The game's tables are in its data/.
  std::filesystem::path assets;
  // What must be kept: prefs.db, analytics.jsonl, CinemaCache/.
  std::filesystem::path data;
  // The player's own settings.json.
  std::filesystem::path config;
  // What can be fetched again.
  std::filesystem::path cache;
  std::filesystem::path gallery;

  std::filesystem::path PreferencesFile() const { return data / "prefs.db"; }
  std::filesystem::path DefaultSettingsFile() const { return assets / "data/settings.json"; }
  std::filesystem::path SettingsFile() const { return config / "settings.json"; }

  // Everything under `profile`, or in the user's standard folders if that is empty. Empty `assets` means the default.
  // Creates the data and cache folders.
  static Paths For(const std::filesystem::path& profile, const std::filesystem::path& assets = {});
  // The folder the baker fills, found from where the running program lies.
  static std::filesystem::path DefaultAssets();
  static std::filesystem::path Executable();
};

}  // namespace bawl::platform
