/*
 * Lists a collider with the physics while it is active, and makes its Bullet body only when one is
 * first asked for, or again after the shape was replaced.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace bawl {

Collider::Collider(ColliderShape shape) : form(std::move(shape)) {}

Collider::~Collider() = default;

void Collider::SetShape(ColliderShape shape) {
  form = std::move(shape);
  solid.reset();
}

Bounds Collider::WorldBounds() const { return body().WorldBounds(); }

void Collider::WhenActivated() { engine().physics().colliders.push_back(*this); }

void Collider::WhenDeactivated() {
  std::erase(engine().physics().colliders, this);
  // Whatever it still overlaps when it is next activated counts as entering anew.
  touching.clear();
}

Body& Collider::body() const {
  if (!solid) solid = std::make_unique<Body>(form);
  solid->Follow(node());
  return *solid;
}

}  // namespace bawl
