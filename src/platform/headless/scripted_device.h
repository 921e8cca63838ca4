#pragma once

#include <string>
#include <vector>

#include "platform/device.h"

namespace bawl::platform {

// The same device on every machine. It notes the addresses it is asked to open, and opens none.
class ScriptedDevice final : public Device {
 public:
  std::string Locale() const override { return locale; }
  std::string Id() const override { return "00000000000000000000000000000001"; }
  DeviceInfo Info() const override { return {"virtual", 1000, 4096}; }

  std::string locale = "en";
  std::vector<std::string> openedAddresses;

 private:
  bool Launch(const std::string& address) override {
    openedAddresses.push_back(address);
    return true;
  }
};

}  // namespace bawl::platform
