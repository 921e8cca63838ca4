#pragma once

#include <filesystem>

#include "platform/device.h"

namespace bawl::platform {

// A Linux desktop. Addresses go to the user's browser.
class DesktopDevice final : public Device {
 public:
  // An empty `language` means the user's. The id is kept in `idFile`.
  DesktopDevice(std::string_view language, const std::filesystem::path& idFile);

  std::string Locale() const override { return locale_; }
  std::string Id() const override { return id_; }
  DeviceInfo Info() const override;

 private:
  bool Launch(const std::string& address) override;

  std::string locale_;
  std::string id_;
};

}  // namespace bawl::platform
