# Writes OUTPUT, the source of EmbeddedShader(), from the files in SHADERS.
set(cases "")
foreach(shader IN LISTS SHADERS)
  cmake_path(GET shader FILENAME name)
  file(READ ${shader} text)
  string(APPEND cases "  if (name == \"${name}\") return R\"glsl(${text})glsl\";\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"engine/render/embedded_shader.h\"\n
std::string_view bawl::EmbeddedShader(std::string_view name) {\n${cases}  return {};\n}\n")
