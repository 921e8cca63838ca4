#include "art/kit/detail.h"

#include <algorithm>
#include <cmath>

namespace bawl::art {
namespace {

// Recipes are baked side by side, each on its own thread.
thread_local float present = 1;

}  // namespace

Detail::Detail(float factor) : outer_(present) { present *= factor; }
Detail::~Detail() { present = outer_; }

int Detail::Scaled(float count, int least) { return std::max(least, static_cast<int>(std::lround(count * present))); }

// A polygon strays from its circle by the radius over the square of the sides, hence the root.
int Detail::Sides(float radius) { return 2 * Scaled(std::clamp(27 * std::sqrt(radius), 3.0f, 18.0f), 3); }

}  // namespace bawl::art
