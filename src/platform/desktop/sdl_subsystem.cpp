/*
 * Holds one use of an SDL subsystem for the object's lifetime, and shuts SDL down once no
 * subsystem is left running.
 */
#include "platform/desktop/sdl_subsystem.h"

#include <SDL.h>

namespace bawl::platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace bawl::platform
