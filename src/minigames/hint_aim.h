// Keeps the hint hand on its node pointing at things, whatever the camera and the shape of the screen. Each of them
// may be in the world or on a canvas.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class HintAim : public Component {
 public:
  // `to` is where a drag ends.
  explicit HintAim(Ref<Node> from, Ref<Node> to = nullptr) : from(std::move(from)), to(std::move(to)) {}

 private:
  void WhenActivated() override { EveryFrame(Phase::LateUpdate, &HintAim::Aim); }
  void Aim();

  Ref<Node> from, to;
};

}  // namespace bawl
