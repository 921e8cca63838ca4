#pragma once

#include <optional>

#include "platform/gallery.h"
#include "platform/headless/scripted_device.h"
#include "platform/headless/scripted_microphone.h"
#include "platform/headless/scripted_sensors.h"
#include "platform/headless/scripted_window.h"
#include "platform/headless/virtual_clock.h"
#include "platform/http_client.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/silent_audio.h"
#include "platform/temporary_folder.h"

namespace bawl::platform {

struct HeadlessOptions {
  // Empty for a throwaway profile, whose preferences are kept in memory.
  std::filesystem::path profile{};
  // Empty for Paths::DefaultAssets.
  std::filesystem::path assets{};
  glm::ivec2 size{1280, 720};
  std::string language = "en";
  // Local time is UTC here, unless the clock is given an offset.
  std::chrono::sys_seconds now = VirtualClock::kDefaultStart;
};

// The device of the tests, the play driver and the baker: no display, no sound, and time that passes only when told
// to. Its services are public so that a script can work them.
class HeadlessPlatform {
  std::optional<TemporaryFolder> throwawayProfile_;  // First, so that it is removed after all that writes into it.

 public:
  explicit HeadlessPlatform(const HeadlessOptions& options = {});

  Platform& platform() { return platform_; }

  const Paths paths;
  VirtualClock clock;
  ScriptedWindow window;
  ScriptedSensors sensors{clock};
  ScriptedMicrophone microphone{clock};
  SilentAudio audio{clock};
  Preferences preferences;
  Settings settings;
  HttpClient http;
  Gallery gallery;
  ScriptedDevice device;

 private:
  Platform platform_{clock, window, sensors, microphone, audio, preferences, settings, http, gallery, device, paths};
};

}  // namespace bawl::platform
