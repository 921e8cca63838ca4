// Runs the flower garden: a bed of grey flowers to water, and three boxes to sort the bloomed ones into, in two rounds.
// When every box of a round is full, the boxes slide away and come back wanting the flowers of the next round; when the
// second round's are full, the game is won.
//
// The garden's ground is the plane y = 0. The boxes stand in front of the bed, nearer the camera, under one parent at
// the origin.
#pragma once

#include <optional>
#include <string>

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bawl {

class Flower;
class FlowerBox;
class FlowerPattern;
class Onlooker;
class PanelGardenGame;
class WateringCan;

class GardenManager : public Component {
 public:
  struct ColorSetup {
    Structs::FlowerColors colorId{};
    MaterialList flowerMats;  // The bloomed look.
    std::shared_ptr<Material> boxMat;
  };
  // How many flowers each box wants in one round.
  struct PhaseSetup {
    explicit PhaseSetup(int minimum) : amountOfColorA(minimum), amountOfColorB(minimum), amountOfColorC(minimum) {}
    int amountOfColorA, amountOfColorB, amountOfColorC;
  };

  static constexpr int kPhases = 2;
  static constexpr int kColors = 3;
  // Fewer flowers than this in a bed would leave a round with fewer flowers than boxes.
  static constexpr int kLeastPoints = 2 * kColors;
  static constexpr float kFinishDelay = 4;

  // The newest scene's.
  static inline Ref<GardenManager> instance;

  Ref<PanelGardenGame> panelGarden;
  Ref<WateringCan> wateringCan;
  Ref<Node> flowerPrefab;
  Ref<Onlooker> host;  // Optional: she cheers when the game is won.
  Ref<Node> finale;    // Optional: shown when the game is won.
  // A flower let go at or in front of this z, outside a box, flies back to where it was picked up.
  float zLimit = 0;
  // The ground that the camera shows, on any screen: a dragged flower stays over it, so it can always be found again.
  Bounds ground{};
  std::vector<PhaseSetup> phases;
  MaterialList greyflowerMats;
  std::vector<ColorSetup> colors;
  std::vector<Ref<FlowerBox>> boxes;  // In the order of the colours; all under one parent.
  std::vector<Ref<FlowerPattern>> patterns;
  std::vector<Ref<Flower>> flowers;
  Ref<FlowerPattern> currentPattern;
  bool ready = false;
  int currentPhase = 0;
  int analyticsPhase = 1;

  // Why the scene's data cannot make a whole game, or nothing when it can.
  static std::optional<std::string> CheckSetups(const std::vector<Ref<FlowerPattern>>& patterns,
                                                const std::vector<ColorSetup>& colors,
                                                const std::vector<Ref<FlowerBox>>& boxes);
  // The most flowers that one box can be asked for in one round of a bed of that many flowers.
  static int LargestCount(int bedSize);

  void Setup();
  const ColorSetup* GetColor(Structs::FlowerColors colorId) const;
  FlowerBox* GetBoxBy(const Node* t) const;
  Flower* GetFlower(const Node* flowerObj) const;
  bool CheckEndPhase() const;
  void InitNextPhase(float delay) { Delay(delay, &GardenManager::InitNextPhase); }
  void InitNextPhase();
  void CheckAnalyticsFlowers();
  void CheckAnalyticsBoxes();
  void CompleteGame();

  void SetPattern();
  void SetPhases();
  PhaseSetup SetPhase(int amount);
  void SetFlowerColors();
  void SetBoxes();

  int currentFlowers() const { return _currentFlowers; }
  void SetCurrentFlowers(int value);
  int totalFlowers() const { return static_cast<int>(flowers.size()); }

  // Where the ray meets the ground, kept on the part that the camera shows; nothing when the ray runs along the ground
  // or away from it.
  std::optional<Vec3> GroundUnder(const Ray& ray) const;

  // The drag plane of the flowers and the can.
  Plane plane = Plane::Through(Vec3(0), kUp);

 private:
  void WhenWoken() override;
  void WhenStarted() override { Setup(); }
  Routine WaitForFlowers();

  int _currentFlowers = 0;
};

}  // namespace bawl
