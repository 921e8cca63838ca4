// The cinema on an island. It answers a tap on itself, and the event by which the island's menus ask for the cinema.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class VirtualCamera;

class CinemaBuilding : public Component {
 public:
  Ref<VirtualCamera> cameraCinema;

  void Setup() {}
  void OnClickCinemaBuildingButton();
  void OpenCinema();

 private:
  void WhenActivated() override;
};

}  // namespace bawl
