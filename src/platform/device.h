#pragma once

#include <string>
#include <string_view>

namespace bawl::platform {

// A number that the system does not tell is 0.
struct DeviceInfo {
  std::string processorType;
  int processorMhz = 0;
  int memoryMb = 0;
};

// What the device is, and the way out to its browser.
class Device {
 public:
  virtual ~Device() = default;

  // The player's language and, if known, region: "de", "pt-BR".
  virtual std::string Locale() const = 0;
  // Random, made once for a profile: it says nothing about the machine or its owner.
  virtual std::string Id() const = 0;
  virtual DeviceInfo Info() const = 0;

  // The language alone: "pt".
  std::string LanguageCode() const;
  // In English: "German", "Portuguese (Brazil)". Empty for a language we have no name for.
  std::string LanguageName() const;
  // Hands an http, https or mailto address to the system. Anything else is refused.
  bool OpenAddress(std::string_view address);

 protected:
  virtual bool Launch(const std::string& address) = 0;
};

// A system's way of writing a locale ("pt_BR.UTF-8") in ours ("pt-BR"). "en" if it names no language.
std::string NormalizeLocale(std::string_view text);

}  // namespace bawl::platform
