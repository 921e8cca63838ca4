/*
 * Hands out the BAWLKINS_VERSION macro as a view, without copying it.
 */
#include "platform/version.h"

namespace bawl::platform {

std::string_view AppVersion() { return BAWLKINS_VERSION; }

}  // namespace bawl::platform
