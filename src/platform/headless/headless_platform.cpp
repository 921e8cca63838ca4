/*
 * Wires the scripted services together around one profile folder, given or temporary.
 */
#include "platform/headless/headless_platform.h"

namespace bawl::platform {

// The temporary folder is created while paths is initialized, so throwawayProfile_ must be
// declared before paths, and paths before the services that read it.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : paths(Paths::For(options.profile.empty() ? throwawayProfile_.emplace().path() : options.profile, options.assets)),
      clock(options.now),
      window(options.size),
      preferences(throwawayProfile_ ? std::filesystem::path() : paths.PreferencesFile()),
      settings(paths.DefaultSettingsFile(), paths.SettingsFile()),
      http(paths.assets),
      gallery(paths.gallery) {
  device.locale = NormalizeLocale(options.language);
}

}  // namespace bawl::platform
