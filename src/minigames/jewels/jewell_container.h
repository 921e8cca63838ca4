// A recess of the jewel box's tray, which takes one shape of gem. Its cover, a golden rim that grows in over it, says
// that it is ready; a wrong gem hides it a moment, the right one for good.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class Collider;
class Jewell;
class ParticleSystem;
class Tween;

class JewellContainer : public Component {
 public:
  Structs::JewellTypes jewellType{};
  bool filled = false;
  Ref<ParticleSystem> outlineRightVFX, outlineWrongVFX;
  Ref<Node> containerTap;  // Shown at an x-scale of 1, hidden at 0.

  void Setup();
  // Offers it the gem now inside its trigger, if any; true when it took it.
  bool CheckFill();
  void PutTap(float delay);
  void RemoveTap(float time);
  void ClearTweens();
  void DisableOutlines();
  void ContainerCelebrationVFX();

 private:
  void WhenActivated() override;
  void OnEnter(Collider& other);
  void OnExit(Collider& other);
  // One of the cover's tweens, kept so that the next can kill it.
  void ScaleCover(float width, float seconds, float delay);

  Ref<Jewell> _jewell;
  std::vector<Ref<Tween>> _tapTweens;
};

}  // namespace bawl
