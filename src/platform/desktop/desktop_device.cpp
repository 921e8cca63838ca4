/*
 * Answers what the game asks about the machine: locale and id are fixed when the device is made,
 * Info asks the system at each call, and Launch hands an address to xdg-open.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"

namespace bawl::platform {
namespace {

constexpr size_t kIdLength = 32;

// An empty variable counts as unset: with LANG=de_DE.UTF-8 and the other three empty, the result
// is de_DE.UTF-8.
std::string_view UserLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

std::string ReadOrMakeId(const std::filesystem::path& file) {
  std::string id = ReadFile(file).value_or("");
  // Anything but 32 lower-case hex digits is replaced, even a good id with a newline after it. A
  // new id that cannot be written serves this run only.
  if (id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
  std::random_device random;
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  if (!WriteFile(file, id)) log::Error("Cannot write {}", file.string());
  return id;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string_view language, const std::filesystem::path& idFile)
    : locale_(NormalizeLocale(language.empty() ? UserLocale() : language)), id_(ReadOrMakeId(idFile)) {}

DeviceInfo DesktopDevice::Info() const {
  utsname system{};
  uname(&system);
  int kilohertz = 0;
  // Given in kHz: 3600000 becomes 3600 MHz. Without the file it stays 0.
  std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
  return {.processorType = system.machine, .processorMhz = kilohertz / 1000, .memoryMb = SDL_GetSystemRAM()};
}

bool DesktopDevice::Launch(const std::string& address) {
  // The address is one argument and no shell of ours sees it.
  std::string program = "xdg-open";
  std::string argument = address;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    log::Error("Cannot open {}: {}", address, std::strerror(error));
    return false;
  }
  // Until it is waited for, a finished child stays a zombie; the detached thread waits without
  // holding up the caller. True means only that xdg-open was started.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace bawl::platform
