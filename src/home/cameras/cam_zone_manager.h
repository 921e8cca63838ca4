// Switches a house's live camera as the doll walks between the rooms and steps on and off the activity points.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class VirtualCamera;

class CamZoneManager : public Component {
 public:
  // A room's own camera has the activity None.
  struct CamZone {
    Structs::Zones zone;
    Structs::Activities activity;
    Ref<VirtualCamera> cam;
  };

  std::vector<CamZone> cams;

 private:
  void WhenActivated() override;
  // The live camera stays when the pair has none.
  void Show(Structs::Zones zone, Structs::Activities activity);
};

}  // namespace bawl
