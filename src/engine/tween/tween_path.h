// A route laid out in a scene, along which its own node can be sent. Whatever is put under the node rides along.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace bawl {

class TweenPath : public Component {
 public:
  std::vector<Vec3> waypoints;  // In the world; the first is the start.
  float duration = 1;
  Ease ease = Ease::Linear;
  int loops = 1;
  bool facesForward = true;
  Event<> onComplete;

  // Puts the node at the start and leaves it there.
  void Rewind();
  // Travels the route from its start.
  void Restart();

 private:
  Ref<Tween> travel;
};

}  // namespace bawl
