#pragma once

#include <string_view>

namespace bawl {

// Full has multisampling and wide, soft shadows. Automatic is fast on a software renderer and full anywhere else.
enum class RenderQuality { Automatic, Fast, Full };

// "fast" or "full"; anything else is automatic.
inline RenderQuality ParseRenderQuality(std::string_view name) {
  return name == "fast" ? RenderQuality::Fast : name == "full" ? RenderQuality::Full : RenderQuality::Automatic;
}

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace bawl
