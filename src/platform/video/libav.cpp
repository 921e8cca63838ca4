#include "platform/video/libav.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>

#include "platform/platform_error.h"

namespace bawl::platform {
namespace {

// Some of the libraries allocate as they load and never free it. Once they are unloaded the sanitizer would report
// that as leaks it cannot trace to a library that is gone, so under it they stay loaded.
#if defined(__SANITIZE_ADDRESS__)
#define BAWL_KEEP_VIDEO_LIBRARIES
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BAWL_KEEP_VIDEO_LIBRARIES
#endif
#endif
#ifdef BAWL_KEEP_VIDEO_LIBRARIES
constexpr int kKeep = RTLD_NODELETE;
#else
constexpr int kKeep = 0;
#endif

void* Open(std::string_view library, int version) {
  void* handle = dlopen(fmt::format("lib{}.so.{}", library, version).c_str(), RTLD_LAZY | RTLD_LOCAL | kKeep);
  if (!handle) throw PlatformError(dlerror());
  return handle;
}

}  // namespace

// The other libraries come with these two.
Libav::Libraries::Libraries() {
  handles[0] = Open("avformat", LIBAVFORMAT_VERSION_MAJOR);
  try {
    handles[1] = Open("swscale", LIBSWSCALE_VERSION_MAJOR);
  } catch (...) {
    dlclose(handles[0]);
    throw;
  }
}

Libav::Libraries::~Libraries() {
  for (void* library : handles) dlclose(library);
}

// What goes wrong reaches the caller as an error; the libraries need not print it too.
Libav::Libav() { setLogLevel(AV_LOG_QUIET); }

std::shared_ptr<const Libav> Libav::Acquire() {
  static std::mutex mutex;
  static std::weak_ptr<const Libav> loaded;
  const std::lock_guard lock(mutex);
  std::shared_ptr<const Libav> libav = loaded.lock();
  if (!libav) {
    libav.reset(new Libav);
    loaded = libav;
  }
  return libav;
}

Libav::Symbol Libav::Find(const char* name) const {
  for (void* library : libraries_.handles) {
    if (void* address = dlsym(library, name)) return {address};
  }
  throw PlatformError(fmt::format("The video libraries lack {}", name));
}

}  // namespace bawl::platform
