/*
 * Joins the store address from the platform's settings with the package id and has the device open
 * it; if the setting is empty nothing is opened, and that or a failed opening is only logged.
 */
#include "app/settings/panel_force_update.h"

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace bawl {

void PanelForceUpdate::GoToStore() {
  constexpr const char* kPackageId = "bawlkins";
  const std::string store = engine().platform().settings.Get("storeAddress");
  if (store.empty() || !engine().platform().device.OpenAddress(store + kPackageId))
    log::Warn("there is no store to open");
}

}  // namespace bawl
