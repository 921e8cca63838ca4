/*
 * Holds the shared tuning as three plain groups, for bubbles, minigames and colors, tied to one
 * JSON file through DataAsset. Numbers start at zero, so useful values come only from reading the
 * file. DataReader is merely declared here, which keeps its header out of the files that include
 * this one.
 */
#pragma once

#include "app/data/data_asset.h"
#include "engine/math.h"
#include "engine/tween/ease.h"

namespace bawl {

class DataReader;

// Tuning that belongs to no one scene. Times are in seconds.
class GameSettings : public DataAsset<GameSettings> {
 public:
  static constexpr const char* kFile = "data/game_settings.json";

  struct WorldSettings {
    int bubblePoolSize = 0;
    float bubbleMinDuration = 0;
    float bubbleMaxDuration = 0;
    float bubbleSpawnTimeMin = 0;
    float bubbleSpawnTimeMax = 0;
    float bubbleSpeedY = 0;
    float bubbleSwingDistance = 0;
    float bubbleScaleTime = 0;
    Ease bubbleScaleEase{};
    float bubbleSwingingTime = 0;
    Ease bubbleSwingingEase{};
    float bubbleExplodeTime = 0;
    Ease bubbleExplodeEase{};
  };

  struct MinigamesSettings {
    float timeToShowFX = 0;
    float delayStartGameTapsMin = 0;
    float delayStartGameTapsMax = 0;
    float speedStartGameTaps = 0;
    float delayShowWrongJewellTap = 0;
    float speedShowJewellTap = 0;
  };

  struct ColorSettings {
    Color unlockedMinigame;
    Color lockedMinigame;
    Color parentsTopButton;
    Color parentsTopButtonSelected;
    Color dresserCategory;
    Color dresserCategorySelected;
    Color dresserFrame;
    Color dresserGradient;
    Color dresserPremiumFrame;
    Color dresserPremiumGradient;
  };

  WorldSettings worldSettings;
  MinigamesSettings minigamesSettings;
  ColorSettings colorSettings;
};

// It sits in the same namespace as GameSettings, so an unqualified call finds it through its
// argument.
void ReadFields(DataReader& in, GameSettings& settings);

}  // namespace bawl
