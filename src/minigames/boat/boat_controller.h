// The boat: a tap on either half of the screen, or a swipe, takes it one lane that way, turning and rolling as it
// goes. A barrel that it touches works its sum.
#pragma once

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Collider;

class BoatController : public Component {
 public:
  // Part of the screen's height that a finger must travel across it for a swipe.
  static constexpr float kSwipeShare = 0.05f;

  Vec2 initDrag{0};
  Structs::BoatPositions boatPosition = Structs::BoatPositions::Mid;
  bool moving = false;
  bool ready = false;
  Ref<Node> boatMesh;   // Rolls during a lane change.
  Ref<Node> vfxParent;  // The wake.
  Ref<Collider> hull;   // The trigger that meets the barrels.

  void Setup();
  void MuteControl() { ready = false; }
  // One lane towards the right-hand bank, or the left-hand one. Nothing at the edge.
  void TapBot();
  void TapTop();
  void SetPostion(Structs::BoatPositions lane);

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void OnTouchDown();
  void OnTouchUp();
  void Tap(float x);
  void Drag(float from, float to);
  Routine DoMove(Vec3 target);

  bool pressed = false;  // Since a press that the ride heard began.
};

}  // namespace bawl
