// The engine's .glsl files are compiled into the program, so the renderer never depends on the assets to start.
#pragma once

#include <string_view>

namespace bawl {

// The text of the shader file with that bare name, such as "toy.glsl"; empty when there is none.
std::string_view EmbeddedShader(std::string_view name);

}  // namespace bawl
