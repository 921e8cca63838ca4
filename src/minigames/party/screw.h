// One of the two screws that hold the garland's wire. Until it is fixed only its place shows, with an outline that
// swells and fades; a tap fixes it with a sparkle.
#pragma once

#include "home/props/interactable.h"

namespace bawl {

class MeshRenderer;
class ParticleSystem;

class Screw : public Interactable {
 public:
  Ref<MeshRenderer> screwMesh;
  Ref<MeshRenderer> outlineMesh;
  Ref<ParticleSystem> sparks;
  float animSpeed = 3;
  bool working = false;
  bool check = false;  // Fixed.
  int interactionIndex = 0;

  // Fixes it, in the garland's step only.
  void OnTouchThis() override;
  void InitAnim();
  void EndAnim();

 private:
  void WhenActivated() override;
  void WhenDeactivated() override;
  Routine DoPulse();
};

}  // namespace bawl
