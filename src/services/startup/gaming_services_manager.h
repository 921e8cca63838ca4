#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/outside/online_services.h"

namespace bawl {

// Starts the online services, where there are any. The game neither waits for them nor minds if they fail.
class GamingServicesManager : public Component {
 public:
  static inline Ref<GamingServicesManager> instance;

  std::unique_ptr<platform::OnlineServices> services;  // Optional.
  std::string environment = "production";

  void Initialize() {
    try {
      if (services) services->Initialize(environment);
    } catch (const std::exception&) {
      // Nothing in the game depends on them.
    }
  }

 private:
  void WhenWoken() override { instance = *this; }
};

}  // namespace bawl
