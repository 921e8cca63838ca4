#pragma once

namespace bawl::platform {

class Audio;
class Clock;
class Device;
class Gallery;
class Http;
class Microphone;
class Preferences;
class Sensors;
class Settings;
class Window;
struct Paths;

// Everything the game may ask of the device it runs on. The services belong to a DesktopPlatform or a
// HeadlessPlatform, which must outlive the engine they are handed to. All are used from the main thread, and none
// needs a call each frame.
struct Platform {
  Clock& clock;
  Window& window;
  Sensors& sensors;
  Microphone& microphone;
  Audio& audio;
  Preferences& preferences;
  Settings& settings;
  Http& http;
  Gallery& gallery;
  Device& device;
  const Paths& paths;
};

}  // namespace bawl::platform
