/*
 * Builds the desktop's services in one go: the constructor picks SDL drivers, then creates
 * Services, whose members are made in the order they are declared, some from earlier ones. A
 * PlatformError from a member leaves the constructor, except that missing sound is replaced by
 * SilentAudio.
 */
#include "platform/desktop/desktop_platform.h"

#include <SDL.h>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/sdl_microphone.h"
#include "platform/desktop/sdl_sensors.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system_clock.h"
#include "platform/gallery.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/silent_audio.h"

namespace bawl::platform {
namespace {

Paths PathsWithAssets(const DesktopOptions& options) {
  Paths paths = Paths::For(options.profile, options.assets);
  // The default settings file stands for the whole assets folder. With an error code, exists
  // returns false instead of throwing, so an unreadable folder gives the same message.
  std::error_code error;
  if (!std::filesystem::exists(paths.DefaultSettingsFile(), error)) {
    throw PlatformError(
        fmt::format("Bawlkins cannot find its assets in {}; ./run.sh makes them.", paths.assets.string()));
  }
  return paths;
}

// Some drivers fill the terminal with complaints when they are tried and cannot work. The user's own choice of driver,
// in the environment, still wins over these hints.
void SkipHopelessDrivers() {
  std::error_code error;
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  if (!std::filesystem::exists("/dev/snd", error)) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
}

std::unique_ptr<Audio> OpenAudio(const Clock& clock) {
  // Only PlatformError is caught; anything else ends the start-up.
  try {
    return std::make_unique<MixerAudio>();
  } catch (const PlatformError& error) {
    log::Warn("Playing without sound: {}", error.what());
    return std::make_unique<SilentAudio>(clock);
  }
}

}  // namespace

// The order of the members matters: `paths` needs `options`, `audio` may need `clock`, and
// `platform` is handed the others, so it is made last and goes first.
struct DesktopPlatform::Services {
  const DesktopOptions options;
  const Paths paths = PathsWithAssets(options);
  SystemClock clock;
  SdlWindow window{options.size, options.fullscreen};
  SdlSensors sensors;
  SdlMicrophone microphone;
  std::unique_ptr<Audio> audio = OpenAudio(clock);
  Preferences preferences{paths.PreferencesFile()};
  Settings settings{paths.DefaultSettingsFile(), paths.SettingsFile()};
  HttpClient http{paths.assets};
  Gallery gallery{paths.gallery};
  DesktopDevice device{options.language, paths.data / "device-id"};
  Platform platform{clock, window, sensors, microphone, *audio, preferences, settings, http, gallery, device, paths};

  explicit Services(const DesktopOptions& chosen) : options(chosen) {}
};

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) {
  // Must come first: SDL reads the hints when it starts video and audio, which happens while
  // Services is built.
  SkipHopelessDrivers();
  services_ = std::make_unique<Services>(options);
}

// Defined here, where Services is complete, since unique_ptr has to delete it.
DesktopPlatform::~DesktopPlatform() = default;

Platform& DesktopPlatform::platform() { return services_->platform; }

}  // namespace bawl::platform
