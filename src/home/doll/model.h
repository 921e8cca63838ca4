// The doll's model, the same in the house, the dresser, the photo booth and the games: a way to its handlers.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class AnimHandler;
class VfxHandler;

// Where food is served, and the hand that takes it.
class ModelPoints : public Component {
 public:
  Ref<Node> _foodSpawnerRoot;
  Ref<Node> _feedingBottleSpawnerTransform;
  Ref<Node> _feedingBottleHandParent;
};

class Model : public Component {
 public:
  Ref<AnimHandler> anim;
  Ref<VfxHandler> vfx;
  Ref<ModelPoints> points;
};

}  // namespace bawl
