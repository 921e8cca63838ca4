# The functions that the top-level CMakeLists.txt is written in.

# One precompiled header serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE basics)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
  <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A library of every source under FOLDERS. Its include directory holds links to those folders alone, so an include that
# points up the layers finds no file.
function(add_layer name kind)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" FOLDERS)
  set(includes ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${includes})
  set(sources "")
  foreach(folder IN LISTS layer_FOLDERS)
    cmake_path(GET folder FILENAME link)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${includes}/${link} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(REMOVE_ITEM found ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} ${kind} ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${includes})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(add_program name main layer)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${layer})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Compiles the text of every .glsl file under `folder` into `target`; see engine/render/embedded_shader.h.
function(embed_shaders target folder)
  file(GLOB_RECURSE shaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.glsl)
  set(output ${CMAKE_BINARY_DIR}/embedded_shaders.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed_shaders.cmake)
  add_custom_command(OUTPUT ${output} DEPENDS ${shaders} ${script} VERBATIM
                     COMMAND ${CMAKE_COMMAND} "-DSHADERS=${shaders}" -DOUTPUT=${output} -P ${script})
  target_sources(${target} PRIVATE ${output})
endfunction()
