# Outside libraries, grouped by the layer that may use them. scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(PLATFORM_LIBS REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer vorbisfile glesv2 egl libcurl libcrypto sqlite3 stb)
# Only their headers: src/platform/video/libav.h loads the libraries when a video is opened.
pkg_check_modules(VIDEO_LIBS REQUIRED libavformat libavcodec libswscale libswresample)
pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET glesv2 bullet freetype2 harfbuzz stb)
pkg_check_modules(GAME_LIBS REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(ART_LIBS REQUIRED IMPORTED_TARGET librsvg-2.0 fluidsynth espeak-ng vorbisenc vorbisfile vorbis ogg
                  libcrypto stb)

# SDL2_mixer's flags redefine feature macros that the precompiled header has already fixed; only their paths matter.
foreach(group PLATFORM_LIBS ART_LIBS)
  set_target_properties(PkgConfig::${group} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()

# What every layer is written in: the standard library, maths and formatting.
add_library(basics INTERFACE)
target_link_libraries(basics INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(basics INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)
