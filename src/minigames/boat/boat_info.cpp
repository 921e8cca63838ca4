/*
 * Loads and checks the ride's tuning, looks things up in it, and does the barrels' arithmetic. The
 * lookups return the first entry that matches; GetSpawn and GetOperation give null when there is
 * none, while GetColor falls back to a default. ReadFields rejects data that lacks an entry other
 * code uses without a null check. In the arithmetic, ApplyOperation goes forward from the old
 * score to the new one, and Equation goes back from the new score to the sum shown.
 */
#include "minigames/boat/boat_info.h"

#include <algorithm>
#include <cstdint>

#include "app/data/data_reader.h"
#include "engine/random.h"

namespace bawl {

using Structs::BoatPositions;
using Structs::Operations;

float BoatInfo::SpawnInfo::time(Random& random) const { return random.Range(minTime, maxTime); }

int BoatInfo::OperationValue::value(Random& random) const { return random.Range(minValue, maxValue); }

const BoatInfo::SpawnInfo* BoatInfo::GetSpawn(BoatPositions pos) const {
  const auto found = std::ranges::find(spawns, pos, &SpawnInfo::pos);
  return found == spawns.end() ? nullptr : &*found;
}

const BoatInfo::OperationValue* BoatInfo::GetOperation(Operations operation) const {
  const auto found = std::ranges::find(operationValues, operation, &OperationValue::operation);
  return found == operationValues.end() ? nullptr : &*found;
}

const BoatInfo::OperationValue& BoatInfo::GetRandomOperation(int score, Random& random) const {
  // The entry for Sum can be used unchecked because ReadFields insists on it.
  if (score <= 0) return *GetOperation(Operations::Sum);
  return random.Pick(operationValues);
}

Color BoatInfo::GetColor(Operations operation) const {
  const auto found = std::ranges::find(operationColors, operation, &OperationColor::operation);
  return found == operationColors.end() ? Color(1) : found->color;
}

float BoatInfo::LaneOffset(BoatPositions pos) const {
  // The lanes lie evenly about the middle: with a separation of 1.55 they are at -1.55, 0 and
  // 1.55.
  switch (pos) {
    case BoatPositions::Bot:
      return -roadSeparations;
    case BoatPositions::Top:
      return roadSeparations;
    default:
      return 0;
  }
}

static void ReadFields(DataReader& in, BoatInfo::SpawnInfo& spawn) {
  in.Required("pos", spawn.pos);
  in.InRange("minTime", spawn.minTime, 0.1, 60);
  // The time just read is the lower limit here, so minTime must come first: a minTime of 2 allows
  // 2 to 60.
  in.InRange("maxTime", spawn.maxTime, spawn.minTime, 60);
}

static void ReadFields(DataReader& in, BoatInfo::OperationValue& entry) {
  // Read first, because the lower limit of minValue depends on it.
  in.Required("operation", entry.operation);
  // Multiplying or dividing by 0 would only ever wipe the score out.
  const bool scales = entry.operation == Operations::Multiply || entry.operation == Operations::Divide;
  in.InRange("minValue", entry.minValue, scales ? 1 : 0, 99);
  // May be one higher than minValue's limit, since the upper end itself is not drawn.
  in.InRange("maxValue", entry.maxValue, entry.minValue, 100);
}

static void ReadFields(DataReader& in, BoatInfo::OperationColor& entry) {
  in.Required("operation", entry.operation);
  in.Required("color", entry.color);
}

void ReadFields(DataReader& in, BoatInfo& info) {
  in.InRange("roadSeparations", info.roadSeparations, 0.5, 5);
  in.InRange("boatTurnDuration", info.boatTurnDuration, 0.1, 2);
  in.InRange("speed", info.speed, 0.5, 20);
  in.InRange("timeToEnd", info.timeToEnd, 1, 600);
  in.Required("spawns", info.spawns);
  in.Required("operationValues", info.operationValues);
  in.Required("operationColors", info.operationColors);
  // The spawner runs a routine for each of these lanes and uses its entry without a null check.
  for (const BoatPositions lane : {BoatPositions::Bot, BoatPositions::Mid, BoatPositions::Top}) {
    if (!info.GetSpawn(lane)) in.Reject("spawns", "expected an entry for every lane");
  }
  if (!info.GetOperation(Operations::Sum)) in.Reject("operationValues", "expected an entry for Sum");
}

namespace boat {

int ApplyOperation(int score, Operations operation, int value) {
  const int64_t before = score, by = value;
  int64_t after = before;
  switch (operation) {
    case Operations::Sum:
      after = before + by;
      break;
    case Operations::Subtract:
      after = before - by;
      break;
    case Operations::Multiply:
      after = before * by;
      break;
    case Operations::Divide:
      // Whole-number division drops the remainder: 7 divided by 2 gives 3.
      after = by == 0 ? 0 : before / by;
      break;
  }
  // 3 - 5 ends at 0 rather than -2, and 60,000 x 2 at 99,999.
  return static_cast<int>(std::clamp<int64_t>(after, 0, BoatInfo::kMaxScore));
}

std::string Sign(Operations operation) {
  switch (operation) {
    case Operations::Sum:
      return "+";
    case Operations::Subtract:
      return "-";
    case Operations::Multiply:
      return "x";
    case Operations::Divide:
      return "÷";
  }
  return "";
}

std::string Equation(int score, Operations operation, int value) {
  // The left side comes from undoing the operation: a score of 3 after -1 gives 4, shown as "4-1".
  // The wider type leaves room for the product that undoes a division.
  const int64_t result = score, by = value;
  int64_t left = 0;
  switch (operation) {
    case Operations::Sum:
      left = std::max<int64_t>(result - by, 0);
      break;
    case Operations::Subtract:
      left = result + by;
      break;
    case Operations::Multiply:
      // A factor of 0 cannot be undone by dividing, so the left side is then 0.
      left = by == 0 ? 0 : result / by;
      break;
    case Operations::Divide:
      left = result * by;
      break;
  }
  return std::to_string(left) + Sign(operation) + std::to_string(value);
}

}  // namespace boat

}  // namespace bawl
