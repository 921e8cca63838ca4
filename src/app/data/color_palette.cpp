/*
 * Fills a palette from its JSON object, in which every key is required. A new colour needs a line
 * here and a key in each palette file together, because the reader refuses missing keys and unread
 * ones alike.
 */
#include "app/data/color_palette.h"

#include "app/data/data_reader.h"

namespace bawl {

void ReadFields(DataReader& in, ColorPalette& palette) {
  in.Required("world", palette.world);
  in.Required("skTop", palette.skTop);
  in.Required("skBottom", palette.skBottom);
  in.Required("floorFog", palette.floorFog);
  in.Required("floorDark", palette.floorDark);
  in.Required("floorLight", palette.floorLight);
  in.Required("buildingBottom", palette.buildingBottom);
  in.Required("buildingTop", palette.buildingTop);
  in.Required("waterColor1", palette.waterColor1);
  in.Required("waterColor2", palette.waterColor2);
  in.Required("waterColor3", palette.waterColor3);
  in.Required("edgeLight", palette.edgeLight);
  in.Required("edgeDark", palette.edgeDark);
}

}  // namespace bawl
