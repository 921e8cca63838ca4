// A cell for every minigame of the game's data. It is visible from the moment it is made, and a hide destroys it.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

struct BabyInfo;
class ItemMinigamesSelector;

class PanelMinigamesSelector : public OnDemandPanel<PanelMinigamesSelector> {
 public:
  static constexpr const char* kName = "PanelMinigamesSelector";

  std::vector<Ref<ItemMinigamesSelector>> minigames;

  void Setup();
  // Starts that doll's minigame; with no doll, opens the photo booth.
  void StartMinigame(const BabyInfo* babyInfo);
};

}  // namespace bawl
