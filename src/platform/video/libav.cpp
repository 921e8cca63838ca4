#include "platform/video/libav.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/platform_error.h"

namespace bawl::platform {
namespace {

void* Open(std::string_view library, int version) {
  void* handle = dlopen(fmt::format("lib{}.so.{}", library, version).c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) throw PlatformError(dlerror());
  return handle;
}

}  // namespace

// What goes wrong reaches the caller as an error; the libraries need not print it too.
Libav::Libav() { setLogLevel(AV_LOG_QUIET); }

const Libav& Libav::Get() {
  static const Libav kLoaded;
  return kLoaded;
}

Libav::Symbol Libav::Find(const char* name) {
  // The other libraries come with these.
  static const std::array kLibraries{Open("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                     Open("swscale", LIBSWSCALE_VERSION_MAJOR)};
  for (void* library : kLibraries) {
    if (void* address = dlsym(library, name)) return {address};
  }
  throw PlatformError(fmt::format("The video libraries lack {}", name));
}

}  // namespace bawl::platform
