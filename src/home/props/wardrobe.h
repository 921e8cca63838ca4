// The wardrobe. A touch sends the doll to it; as the doll steps on and off its point it opens and closes its doors and
// the dresser.
#pragma once

#include <vector>

#include "home/props/interactable.h"

namespace bawl {

class Animator;
class VirtualCamera;

class Wardrobe : public Interactable {
 public:
  Ref<VirtualCamera> wardrobeCam;
  Ref<VirtualCamera> roomCam;
  std::vector<Ref<Animator>> anims;
  bool isOpen = false;

  void OnTouchThis() override;
  void SetWardrobeCam();
  void SetRoomCam();
  void ReactionAnimOpen() { SwingDoors(true); }
  void ReactionAnimClose() { SwingDoors(false); }

 private:
  void WhenActivated() override;
  void SwingDoors(bool open);
};

}  // namespace bawl
