#include "scenes/services/outside_services.h"

#include "engine/engine.h"
#include "platform/outside/http_remote_config.h"
#include "services/config/qv_remote_config_manager.h"

namespace bawl {

void AttachOutsideServices(Engine& engine) {
  const platform::Platform& device = engine.platform();
  QVRemoteConfigManager::Attach(std::make_unique<platform::HttpRemoteConfig>(device.http, device.settings));
}

}  // namespace bawl
