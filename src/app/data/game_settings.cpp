/*
 * Fills the game-wide tuning from its data file. The public overload of ReadFields takes the whole
 * settings object and asks for three groups. Each group has an overload of its own, chosen by the
 * type of the member it fills. Those three are static, so other source files can only read the
 * settings as a whole.
 */
#include "app/data/game_settings.h"

#include "app/data/data_reader.h"

namespace bawl {

// Keys are spelled exactly like the members they fill, so a renamed or added setting has to change
// here, in the struct and in the JSON together.
static void ReadFields(DataReader& in, GameSettings::WorldSettings& world) {
  in.Required("bubblePoolSize", world.bubblePoolSize);
  in.Required("bubbleMinDuration", world.bubbleMinDuration);
  in.Required("bubbleMaxDuration", world.bubbleMaxDuration);
  in.Required("bubbleSpawnTimeMin", world.bubbleSpawnTimeMin);
  in.Required("bubbleSpawnTimeMax", world.bubbleSpawnTimeMax);
  in.Required("bubbleSpeedY", world.bubbleSpeedY);
  in.Required("bubbleSwingDistance", world.bubbleSwingDistance);
  in.Required("bubbleScaleTime", world.bubbleScaleTime);
  // An ease is read into an Ease, not a number. Scaling, swinging and exploding each take such a
  // pair: a time and the curve that goes with it.
  in.Required("bubbleScaleEase", world.bubbleScaleEase);
  in.Required("bubbleSwingingTime", world.bubbleSwingingTime);
  in.Required("bubbleSwingingEase", world.bubbleSwingingEase);
  in.Required("bubbleExplodeTime", world.bubbleExplodeTime);
  in.Required("bubbleExplodeEase", world.bubbleExplodeEase);
}

static void ReadFields(DataReader& in, GameSettings::MinigamesSettings& minigames) {
  in.Required("timeToShowFX", minigames.timeToShowFX);
  in.Required("delayStartGameTapsMin", minigames.delayStartGameTapsMin);
  in.Required("delayStartGameTapsMax", minigames.delayStartGameTapsMax);
  in.Required("speedStartGameTaps", minigames.speedStartGameTaps);
  in.Required("delayShowWrongJewellTap", minigames.delayShowWrongJewellTap);
  in.Required("speedShowJewellTap", minigames.speedShowJewellTap);
}

static void ReadFields(DataReader& in, GameSettings::ColorSettings& colors) {
  in.Required("unlockedMinigame", colors.unlockedMinigame);
  in.Required("lockedMinigame", colors.lockedMinigame);
  in.Required("parentsTopButton", colors.parentsTopButton);
  in.Required("parentsTopButtonSelected", colors.parentsTopButtonSelected);
  in.Required("dresserCategory", colors.dresserCategory);
  in.Required("dresserCategorySelected", colors.dresserCategorySelected);
  in.Required("dresserFrame", colors.dresserFrame);
  in.Required("dresserGradient", colors.dresserGradient);
  in.Required("dresserPremiumFrame", colors.dresserPremiumFrame);
  in.Required("dresserPremiumGradient", colors.dresserPremiumGradient);
}

// The keys here name nested groups, so bubblePoolSize is looked for inside worldSettings and not
// at the top level.
void ReadFields(DataReader& in, GameSettings& settings) {
  in.Required("worldSettings", settings.worldSettings);
  in.Required("minigamesSettings", settings.minigamesSettings);
  in.Required("colorSettings", settings.colorSettings);
}

}  // namespace bawl
