// The base of a 3D thing that can be touched. It answers when the touch ray's first hit is its own node's collider, in
// a house that is ready or in one of the two minigames that use such props.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace bawl {

class Interactable : public Component {
 public:
  virtual void OnTouchThis() {}

 protected:
  // An override must call it.
  void WhenActivated() override;

  std::optional<RaycastHit> _hit;

 private:
  void OnTouchDown(const Ray& ray);
};

// These two send the doll to its bath and to bed.
class Bathtub : public Interactable {
 public:
  void OnTouchThis() override;
};

class Carriage : public Interactable {
 public:
  void OnTouchThis() override;
};

}  // namespace bawl
