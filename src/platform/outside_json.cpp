/*
 * Scans the text once, counting open brackets outside strings, and stops at the first one too
 * deep: with a limit of 1, "[[" fails at its second bracket.
 */
#include "platform/outside_json.h"

namespace bawl::platform {

bool NestsWithin(std::string_view text, int deepest) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace bawl::platform
