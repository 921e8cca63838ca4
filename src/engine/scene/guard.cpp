/*
 * Logs the exception in flight by rethrowing it, so it must be called from inside a catch block.
 */
#include "engine/scene/guard.h"

#include <exception>

#include "platform/log.h"

namespace bawl {

void ReportEscapedFailure(std::string_view doing) noexcept {
  try {
    throw;
  } catch (const std::exception& failure) {
    log::Fault("failure in {}: {}", doing, failure.what());
  } catch (...) {
    log::Fault("unknown failure in {}", doing);
  }
}

}  // namespace bawl
