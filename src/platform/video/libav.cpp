#include "platform/video/libav.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>

#include "platform/platform_error.h"

namespace bawl::platform {
namespace {

// Videos are opened on their decoders' threads. The libraries are kept from one video to the next until they are
// unloaded, and held while any video is open.
std::mutex loading;
std::shared_ptr<const Libav> kept;
std::weak_ptr<const Libav> held;

void* Open(std::string_view library, int version) {
  void* handle = dlopen(fmt::format("lib{}.so.{}", library, version).c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) throw PlatformError(dlerror());
  return handle;
}

// Some of the libraries that come with FFmpeg's allocate when they are loaded and never free it, so that each loading
// after an unloading would lose a little: they are loaded once, to stay. They are small, and need not exist.
void* OpenFormats() {
  for (const char* library : {"libgcrypt.so.20", "libgomp.so.1", "libpixman-1.so.0"}) {
    dlopen(library, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  }
  return Open("avformat", LIBAVFORMAT_VERSION_MAJOR);
}

}  // namespace

// The other libraries come with these two.
Libav::Libraries::Libraries() : format(OpenFormats()) {
  try {
    scale = Open("swscale", LIBSWSCALE_VERSION_MAJOR);
  } catch (...) {
    dlclose(format);
    throw;
  }
}

Libav::Libraries::~Libraries() {
  dlclose(scale);
  dlclose(format);
}

// What goes wrong reaches the caller as an error; the libraries need not print it too.
Libav::Libav() { setLogLevel(AV_LOG_QUIET); }

std::shared_ptr<const Libav> Libav::Load() {
  const std::scoped_lock lock(loading);
  if (!kept) kept = held.lock();
  if (!kept) kept.reset(new Libav());
  held = kept;
  return kept;
}

void Libav::UnloadUnused() {
  std::shared_ptr<const Libav> last;
  const std::scoped_lock lock(loading);
  last = std::move(kept);
}

Libav::Symbol Libav::Find(const char* name) const {
  for (void* library : {libraries_.format, libraries_.scale}) {
    if (void* address = dlsym(library, name)) return {address};
  }
  throw PlatformError(fmt::format("The video libraries lack {}", name));
}

}  // namespace bawl::platform
