// What this build of the game is.
#pragma once

#include <string_view>

namespace bawl::platform {

// The version that CMakeLists.txt declares, such as "4.1.0".
std::string_view AppVersion();

}  // namespace bawl::platform
