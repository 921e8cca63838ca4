// Puts its node at one place on a phone and at another on a tablet.
#pragma once

#include "app/shell/device_manager.h"
#include "engine/scene/node.h"

namespace bawl {

class CameraDeviceSetter : public Component {
 public:
  Ref<Node> posPhone;
  Ref<Node> posTablet;

 private:
  void WhenActivated() override {
    node().SetPosition((DeviceManager::instance->isIpad ? posTablet : posPhone)->Position());
  }
};

}  // namespace bawl
