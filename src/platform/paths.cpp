/*
 * Chooses the folders from the environment, or puts them all under one profile folder if that is
 * given, then creates those for data and cache. The assets are found separately, from the argument
 * or from where the executable lies.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/log.h"

namespace bawl::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "bawlkins";

fs::path FolderFromEnvironment(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  // An empty or relative value counts as unset, so XDG_CACHE_HOME=cache gives the fallback.
  return value && value[0] == '/' ? fs::path(value) : fallback;
}

// The desktop names the Pictures folder in the user's language, and writes the name down in user-dirs.dirs.
fs::path PicturesFolder(const fs::path& home, const fs::path& config) {
  constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  std::ifstream in(config / "user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(kEntry) || !line.ends_with('"')) continue;
    // XDG_PICTURES_DIR="$HOME/Bilder" loses its prefix and closing quote here, and becomes home /
    // "Bilder" below. A value that starts with neither $HOME/ nor a slash is passed over.
    const std::string folder = line.substr(kEntry.size(), line.size() - kEntry.size() - 1);
    if (folder.starts_with(kHome)) return home / folder.substr(kHome.size());
    if (folder.starts_with('/')) return folder;
  }
  return home / "Pictures";
}

Paths StandardFolders() {
  const fs::path home = FolderFromEnvironment("HOME", fs::current_path());
  // Kept without the app folder, because user-dirs.dirs lies directly in it.
  const fs::path config = FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config");
  return {.data = FolderFromEnvironment("XDG_DATA_HOME", home / ".local/share") / kAppFolder,
          .config = config / kAppFolder,
          .cache = FolderFromEnvironment("XDG_CACHE_HOME", home / ".cache") / kAppFolder,
          .gallery = PicturesFolder(home, config)};
}

Paths ProfileFolders(const fs::path& profile) {
  return {.data = profile, .config = profile, .cache = profile / "cache", .gallery = profile / "gallery"};
}

}  // namespace

Paths Paths::For(const fs::path& profile, const fs::path& assets) {
  // Made absolute, so that a later change of the working directory does not move the profile.
  Paths paths = profile.empty() ? StandardFolders() : ProfileFolders(fs::absolute(profile));
  paths.assets = assets.empty() ? DefaultAssets() : fs::absolute(assets);
  for (const fs::path& folder : {paths.data, paths.cache}) {
    // With an error code a failure is logged instead of thrown, and the paths are returned all the
    // same.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) log::Error("Cannot create {}: {}", folder.string(), error.message());
  }
  return paths;
}

// Throws filesystem_error if the link cannot be read.
fs::path Paths::Executable() { return fs::read_symlink("/proc/self/exe"); }

// For /opt/game/build/bin/game this gives /opt/game/assets.
fs::path Paths::DefaultAssets() { return (Executable().parent_path() / "../../assets").lexically_normal(); }

}  // namespace bawl::platform
