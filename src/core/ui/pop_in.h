// Makes its node spring up to full size each time it becomes active, even in a pause.
#pragma once

#include "engine/scene/node.h"

namespace bawl {

class Tween;

class PopIn : public Component {
 public:
  explicit PopIn(float from = 0.3f, float delay = 0) : from(from), delay(delay) {}

  float from;
  float delay;

 protected:
  void WhenActivated() override;

 private:
  Ref<Tween> growth_;
};

}  // namespace bawl
