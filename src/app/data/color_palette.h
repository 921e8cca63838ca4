#pragma once

#include <string>

#include "app/data/structs.h"

namespace bawl {

class DataReader;

// The colours of one world's sky, ground, buildings, water and shore.
struct ColorPalette {
  static std::string FileOf(Structs::Worlds world) { return "data/palettes/" + ToString(world) + ".json"; }

  Structs::Worlds world{};
  Color skTop;
  Color skBottom;
  Color floorFog;
  Color floorDark;
  Color floorLight;
  Color buildingBottom;
  Color buildingTop;
  Color waterColor1;
  Color waterColor2;
  Color waterColor3;
  Color edgeLight;
  Color edgeDark;
};

void ReadFields(DataReader& in, ColorPalette& palette);

}  // namespace bawl
