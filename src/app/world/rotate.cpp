/*
 * Adds 100 degrees a second to its own copy of the node's angles: 2 degrees for a frame of 0.02
 * seconds.
 */
#include "app/world/rotate.h"

#include "engine/scene/node.h"
#include "engine/time.h"

namespace bawl {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

void Rotate::WhenStarted() { angle = node().Euler(); }

void Rotate::Turn() {
  angle.y += time().Delta() * kDegreesPerSecond;
  node().SetEuler(angle);
}

}  // namespace bawl
