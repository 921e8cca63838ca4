// Keeps a piece of the interface gently alive: it bobs, rocks, breathes or turns for as long as it is active, even in a
// pause. It adds to the node's position and takes over its rotation and scale, where it uses them.
#pragma once

#include "engine/scene/node.h"

namespace bawl {

class IdleMotion : public Component {
 public:
  struct Style {
    Vec2 bob{0};        // Canvas units either way.
    float rock = 0;     // Degrees either way.
    float breathe = 0;  // Share of its size either way.
    float spin = 0;     // Degrees a second, clockwise.
    float period = 2.4f;
    float phase = 0;  // Share of the period, to keep neighbours out of step.
  };

  explicit IdleMotion(const Style& style) : style(style) {}

  Style style;

 protected:
  void WhenActivated() override { EveryFrame(Phase::Animation, &IdleMotion::Step); }

 private:
  void Step();

  Vec2 offset_{0};
};

}  // namespace bawl
