// The album: a card for every doll and every pet of the game.
#pragma once

#include <vector>

#include "app/menu/on_demand_panel.h"

namespace bawl {

class FavouriteBaby;
class FavouritePet;

class PanelFavouriteBabies : public OnDemandPanel<PanelFavouriteBabies> {
 public:
  static constexpr const char* kName = "PanelFavouriteBabies";

  // Card i shows entry i of the game's table; those beyond it are hidden.
  std::vector<Ref<FavouriteBaby>> favouriteBabies;
  std::vector<Ref<FavouritePet>> favouritePets;

  void Setup();
};

}  // namespace bawl
