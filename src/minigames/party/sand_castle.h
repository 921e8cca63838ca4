// A castle of a sand-castle step, which the finger drags along the sand. Its lamp is green while it stands in its zone
// and red outside; let go outside, it flies back to where it was picked up.
#pragma once

#include <optional>

#include "app/data/structs.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace bawl {

class MeshRenderer;

class SandCastle : public Component {
 public:
  Structs::PartyPhases phase{};
  std::optional<RaycastHit> _hit;
  bool _selected = false;
  bool block = false;  // Flying back.
  Vec3 lastPos{0};
  Plane plane;  // What it slides over.
  Ref<Node> floor;
  // The zone is this renderer's box in the world.
  Ref<MeshRenderer> limitZone;
  Ref<MeshRenderer> led;
  bool inBound = false;

  // Whether the castle's origin, not its whole shape, is in the zone.
  bool CheckInLimit() const;
  bool CheckInLimit(Vec3 pos) const;
  void ReturnToLastPos();

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void WhenDeactivated() override;

  bool IsCurrent() const;
  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void OnTouchUp();
  void ShowLamp();
};

}  // namespace bawl
