// A fixture with a screen canvas on which one unit is one pixel and positions are measured from the bottom left.
#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace bawl {

class UiTest : public EngineTest {
 protected:
  using Phase = platform::TouchInput::Phase;

  UiTest() {
    canvas = Place<Canvas>("Canvas");
    canvas->referenceSize = engine().ScreenSize();
    canvas->UpdateLayout();
  }

  static Node& Box(Node& parent, const Placement& placement) {
    return UiRect::Of(parent.AddChild("Box")).Place(placement).node();
  }
  Node& Box(Vec2 center, Vec2 size) { return Box(canvas->node(), At(kBottomLeft, center, size)); }

  void Tap(Vec2 pixel) {
    Finger(Phase::Down, pixel);
    Finger(Phase::Up, pixel);
  }
  void Drag(Vec2 from, Vec2 to, int frames) {
    Finger(Phase::Down, from);
    for (int i = 1; i <= frames; ++i) Finger(Phase::Move, glm::mix(from, to, static_cast<float>(i) / frames));
    Finger(Phase::Up, to);
  }

  Ref<Canvas> canvas;
};

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

}  // namespace bawl
