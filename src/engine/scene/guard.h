// The frame loop's safety net: one component's failure is logged as a fault and never stops the others.
#pragma once

#include <string_view>

namespace bawl {

// Logs the exception being handled. `doing` completes the sentence "failure in ...".
void ReportEscapedFailure(std::string_view doing) noexcept;

// Runs `step` and answers whether it ended without throwing.
template <class Step>
bool Guarded(std::string_view doing, Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    ReportEscapedFailure(doing);
    return false;
  }
}

}  // namespace bawl
