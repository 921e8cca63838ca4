#pragma once

#include <span>

namespace bawl::platform {

// Listens between Start and Stop, and remembers only the last second. Nothing heard is stored or sent anywhere.
class Microphone {
 public:
  static constexpr int kSampleRate = 22050;

  virtual ~Microphone() = default;

  // Whether the player has allowed listening. Where the system asks no such question, asking grants it for this run
  // if there is a microphone.
  virtual bool HasPermission() const = 0;
  virtual void RequestPermission() = 0;

  // False when there is nothing to listen with, or no permission.
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsRecording() const = 0;
  // Whether any sound has arrived since Start.
  virtual bool HasSamples() const = 0;
  // Fills `samples` with the latest sound (mono, -1 to 1), and with silence where there is not yet enough.
  virtual void ReadLatest(std::span<float> samples) const = 0;
};

}  // namespace bawl::platform
