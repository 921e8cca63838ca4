// The map of the three islands. A tap sends the ship, and then the child, to one of them.
#pragma once

#include "app/sound/sound_clip.h"
#include "core/ui/panel_transitions.h"

namespace bawl {

class ShipAnimation;

class PanelLobby : public PanelTransitions {
 public:
  Ref<ShipAnimation> shipAnim;  // Optional.

  void Setup() { Show(0); }
  void Show(float delay) override;
  // Both take a Structs::Worlds value.
  void OnClickWorldAnim(int number);
  void OnClickWorld(int number);
  void FinishTransition();
  // Closes the map, and calls off a voyage that has only just begun.
  void OnClickClose();

 private:
  SoundClip welcomeClip;
  Ref<Job> voyage;
};

}  // namespace bawl
