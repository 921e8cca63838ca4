// Moves the textures of its node's renderer along at a speed that may change at any moment without a jump, and stops
// them where they stand: a river that flows and then lies still as a boat docks. It writes _MainTexOffset into the
// renderer's own materials, which the lit shaders add to the texture coordinates. It goes by game time.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class ScrollingTexture : public Component {
 public:
  Vec2 speed{0};  // Texture widths a second.

  // Holds it still where it is until Thaw; the speed is kept.
  void Freeze() { frozen = true; }
  void Thaw() { frozen = false; }
  bool isFrozen() const { return frozen; }
  Vec2 offset() const { return shift; }

 private:
  void WhenActivated() override;
  void Scroll();

  Vec2 shift{0};
  bool frozen = false;
};

}  // namespace bawl
