// What the bar offers in each phase of building the cake, read from data/cake_info.json. Each entry names its picture
// and the template that its piece is made from.
#pragma once

#include <string>
#include <vector>

#include "app/data/data_asset.h"

namespace bawl {

class DataReader;

struct CakeInfo : DataAsset<CakeInfo> {
  static constexpr const char* kFile = "data/cake_info.json";

  struct CakeSelectable {
    int id = 0;
    std::string sprite;
    std::string prefab;  // The path of a template whose root has a CakeElement.
  };
  using List = std::vector<CakeSelectable>;

  List bases, colors, syrups, decorations, babyDecorations, toppings, candles;
};

void ReadFields(DataReader& in, CakeInfo& info);

}  // namespace bawl
