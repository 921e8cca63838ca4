// The numbers of the game that a script can read and compare, such as `expect coins >= 13`. Reading changes nothing.
#pragma once

#include <string_view>

namespace bawl {
class Engine;
}

namespace bawl::play {

// Throws PlayError for an unknown name.
double ReadProbe(Engine& engine, std::string_view name);

}  // namespace bawl::play
