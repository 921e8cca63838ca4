// The tuning of the boat ride, read from data/boat_info.json: the river's lanes and speed, how long the ride lasts,
// how often each lane brings a barrel, and which sums the barrels carry, in which colours.
#pragma once

#include <vector>

#include "app/data/data_asset.h"
#include "app/data/structs.h"
#include "engine/math.h"

namespace bawl {

class DataReader;
class Random;

struct BoatInfo : DataAsset<BoatInfo> {
  static constexpr const char* kFile = "data/boat_info.json";
  // The most that the score label has room for. Every sum stops there.
  static constexpr int kMaxScore = 99'999;

  struct SpawnInfo {
    Structs::BoatPositions pos{};
    float minTime = 0, maxTime = 0;  // Seconds between two barrels of the lane.

    float time(Random& random) const;
  };
  struct OperationValue {
    Structs::Operations operation{};
    int minValue = 0, maxValue = 0;  // From the first up to, but not including, the second.

    int value(Random& random) const;
  };
  struct OperationColor {
    Structs::Operations operation{};
    Color color{1};
  };

  float roadSeparations = 1.55f;  // Between neighbouring lanes.
  float boatTurnDuration = 0.5f;  // Of one lane change.
  float speed = 3;                // Of the river, in units a second.
  float timeToEnd = 60;           // From the start until barrels stop coming.
  std::vector<SpawnInfo> spawns;
  std::vector<OperationValue> operationValues;
  std::vector<OperationColor> operationColors;

  const SpawnInfo* GetSpawn(Structs::BoatPositions pos) const;
  const OperationValue* GetOperation(Structs::Operations operation) const;
  // Only additions while there is nothing to take away from, multiply or divide.
  const OperationValue& GetRandomOperation(int score, Random& random) const;
  Color GetColor(Structs::Operations operation) const;

  // Where a lane lies across the river.
  float LaneOffset(Structs::BoatPositions pos) const;
};

void ReadFields(DataReader& in, BoatInfo& info);

namespace boat {

// The score after a barrel: worked out in 64 bits, never below 0 and never above what the label shows. A division by
// 0 gives 0.
int ApplyOperation(int score, Structs::Operations operation, int value);
// "+3", "-1", "x2" or "÷2".
std::string Sign(Structs::Operations operation);
// The sum that led to `score`: "1+2" for a score of 3 after +2.
std::string Equation(int score, Structs::Operations operation, int value);

}  // namespace boat

}  // namespace bawl
