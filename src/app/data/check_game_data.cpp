/*
 * Parses the tables one after another and lets the first DataError through; what ReadData returns
 * here is dropped, since only the checking matters.
 */
#include "app/data/check_game_data.h"

#include "app/data/color_palette.h"
#include "app/data/game_info_manager.h"
#include "app/data/game_settings.h"
#include "app/data/happiness_gifts_info.h"
#include "app/data/house_info_data.h"
#include "app/data/letters_setup_info.h"
#include "app/data/shops_settings.h"

namespace bawl {

void CheckGameData(const Resources& resources) {
  // The worlds table decides which palettes must exist: a world added there without its palette
  // file fails here.
  for (const WorldData& world : GameInfoManager::Instance()->worlds) {
    ReadData<ColorPalette>(resources, ColorPalette::FileOf(world.world));
  }
  GameSettings::Instance()->Init();
  HouseInfoData::Instance()->Init();
  ReadData<HappinessGiftsInfo>(resources);
  ReadData<LettersSetupInfo>(resources);
  ReadData<ShopsSettings>(resources);
}

}  // namespace bawl
