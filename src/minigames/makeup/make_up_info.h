// What the make-up game offers, read from data/makeup_info.json: the full-face masks, each a texture laid out as the
// face is, and the stickers, each a picture. An item's place in its list is its id.
#pragma once

#include <string>
#include <vector>

#include "app/data/data_asset.h"

namespace bawl {

struct MakeUpInfo : DataAsset<MakeUpInfo> {
  static constexpr const char* kFile = "data/makeup_info.json";

  struct Item {
    std::string name;     // Names its cell in the bar.
    std::string picture;  // A mask's texture path, or a sticker's sprite.
  };

  // The size of the face's textures, which the clean face and every mask have.
  int faceSize = 512;
  std::vector<Item> fullFace, draggable;
};

void ReadFields(DataReader& in, MakeUpInfo& info);

}  // namespace bawl
