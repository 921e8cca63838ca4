#pragma once

#include <vector>

#include "app/data/data_asset.h"
#include "app/data/game_records.h"

namespace bawl {

class DataReader;

// The decorations that each doll's house can take. Nothing in play reads them.
class HouseInfoData : public DataAsset<HouseInfoData> {
 public:
  static constexpr const char* kFile = "data/houses.json";

  struct HouseInfo {
    Structs::Babies baby{};
    std::vector<DecorationItemInfo> decorations;
  };

  std::vector<HouseInfo> houses;
};

void ReadFields(DataReader& in, HouseInfoData& data);

}  // namespace bawl
