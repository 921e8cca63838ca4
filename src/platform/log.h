// The log: a line per message on standard error, callable from any thread.
//
// An error is trouble from outside (a full disk, a dead server). A fault is a defect of the game itself, such as an
// escaped failure or a missing asset: a player's game goes on, but tests and the play driver collect faults and fail.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace bawl::log {

enum class Level { Info, Warning, Error, Fault };

void Write(Level level, std::string_view message);

// Messages below this level are not printed. The default is Warning.
void SetThreshold(Level level);

// The faults since the last call, oldest first; only the first few are kept.
std::vector<std::string> TakeFaults();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace bawl::log
