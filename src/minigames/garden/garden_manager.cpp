/*
 * Builds a random garden whose bed holds exactly the flowers that the boxes will ask for, then
 * steps the game through its two rounds. Setup checks the scene's data, copies a flower to each
 * point of a pattern and waits until all the copies have entered the flowers list. Only then are
 * the rounds, the boxes and the colours worked out, in that order, because each relies on the
 * final count or on the rounds. From there the flowers and boxes drive it: blooms raise the count,
 * and the last full box starts the next phase.
 */
#include "minigames/garden/garden_manager.h"

#include <fmt/format.h>

#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/util/gauges.h"
#include "core/util/tolvane_utils.h"
#include "engine/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/garden/flower.h"
#include "minigames/garden/flower_box.h"
#include "minigames/garden/flower_pattern.h"
#include "minigames/garden/panel_garden_game.h"
#include "minigames/garden/watering_can.h"
#include "minigames/onlooker.h"

namespace bawl {
namespace {

using Structs::FlowerColors;

constexpr float kSlideDelay = 0.5f;
constexpr float kSlideTime = 1;
const Vec3 kBoxesAway{0, 0, -4};

// What every box gets before the rest is shared out. Six is the first amount that can give three
// boxes 2 each; 5 gives them 1 each and leaves 2 to share.
int BaseOf(int amount) { return amount > 5 ? 2 : 1; }

}  // namespace

void GardenManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "gardenPhase", [this] { return currentPhase; });
  Gauges::Publish(*this, "gardenFlowers", [this] { return totalFlowers(); });
  Gauges::Publish(*this, "gardenBloomed", [this] { return _currentFlowers; });
  // Sums what the boxes still ask for in this round, so it falls by one with each flower saved.
  Gauges::Publish(*this, "gardenWanted", [this] {
    int wanted = 0;
    for (const Ref<FlowerBox>& box : boxes) wanted += box->amount();
    return wanted;
  });
}

int GardenManager::LargestCount(int bedSize) {
  // One box may be given the whole rest of a round. The smaller round can ask for more than the larger: of 11 flowers,
  // a round of 5 has a base of 1 and may give one box 3, while a round of 6 has a base of 2 and gives every box 2.
  const auto largestOf = [](int round) { return round - 2 * BaseOf(round); };
  return std::max(largestOf(bedSize / 2), largestOf(bedSize - bedSize / 2));
}

std::optional<std::string> GardenManager::CheckSetups(const std::vector<Ref<FlowerPattern>>& patterns,
                                                      const std::vector<ColorSetup>& colors,
                                                      const std::vector<Ref<FlowerBox>>& boxes) {
  if (patterns.empty()) return "the garden has no pattern of flowers";
  // SetBoxes gives colours to boxes by their position, so there must be one box per colour.
  if (boxes.size() != kColors) return fmt::format("the garden has {} boxes for {} colours", boxes.size(), kColors);
  for (int color = 0; color < kColors; ++color) {
    const auto has = [color](const ColorSetup& setup) { return static_cast<int>(setup.colorId) == color; };
    // Flowers and boxes use the result of GetColor directly, so each colour needs an entry.
    if (std::ranges::none_of(colors, has)) return fmt::format("the garden has no look for colour {}", color);
  }
  int largest = 0;
  for (const Ref<FlowerPattern>& pattern : patterns) {
    const int size = static_cast<int>(pattern->points.size());
    if (size < kLeastPoints) {
      return fmt::format("the pattern {} has {} points, and needs at least {}", pattern->node().name, size,
                         kLeastPoints);
    }
    // The pattern is picked at random later, so the boxes must suit the most demanding one.
    largest = std::max(largest, LargestCount(size));
  }
  for (const Ref<FlowerBox>& box : boxes) {
    // SaveFlower takes its drop point with at(), which throws when a box has too few.
    if (std::ssize(box->points) < largest) {
      return fmt::format("the box {} has {} drop points, and may be asked for {} flowers", box->node().name,
                         box->points.size(), largest);
    }
  }
  return std::nullopt;
}

void GardenManager::Setup() {
  if (const std::optional<std::string> fault = CheckSetups(patterns, colors, boxes)) throw std::logic_error(*fault);
  panelGarden->Setup();
  wateringCan->Setup();
  // Must come before SetPattern, whose copies add themselves to this list.
  flowers.clear();
  _currentFlowers = 0;
  SetPattern();
  StartRoutine(WaitForFlowers());
}

void GardenManager::SetPattern() {
  currentPattern = random().Pick(patterns);
  for (const Ref<Node>& point : currentPattern->points) {
    flowerPrefab->Copy(node()).SetPosition(point->Position()).SetRotation(FromEuler({0, 180, 0})).SetActive(true);
  }
}

// The copies enter the list when they start, not when they are made, so the count is awaited frame
// by frame. Working out the rounds sooner would leave flowers out of them.
Routine GardenManager::WaitForFlowers() {
  while (flowers.size() < currentPattern->points.size()) co_await EndOfFrame();
  SetPhases();
  SetBoxes();
  SetFlowerColors();
  co_await EndOfFrame();
  ready = true;
}

void GardenManager::SetPhases() {
  const int total = totalFlowers();
  phases.clear();
  phases.push_back(SetPhase(total / 2));
  // The second round takes the odd flower: 11 are split into 5 and 6.
  phases.push_back(SetPhase(total - total / 2));
}

// Shares a round among the three boxes; the amount must be at least 3, or the rest would be
// negative. For 9 the base is 2 and the rest 3. If a draws 2, b can only draw 0 and the third box
// gets the remaining 1, which makes 4, 2 and 3. Giving the last box the remainder keeps the sum
// exact.
GardenManager::PhaseSetup GardenManager::SetPhase(int amount) {
  PhaseSetup phase(BaseOf(amount));
  const int rest = amount - kColors * BaseOf(amount);
  const int a = random().Range(0, rest);
  const int b = random().Range(0, rest - a);
  phase.amountOfColorA += a;
  phase.amountOfColorB += b;
  phase.amountOfColorC += rest - a - b;
  return phase;
}

// Shuffles the bed, then colours it in runs, so the colours lie scattered but their numbers match
// both rounds together. With rounds of 2, 1, 2 and 2, 2, 2, flowers 0 to 3 get the first colour, 4
// to 6 the second and 7 to 10 the third.
void GardenManager::SetFlowerColors() {
  TolvaneUtils::ShuffleList(flowers, random());
  const int ofA = phases[0].amountOfColorA + phases[1].amountOfColorA;
  const int ofB = phases[0].amountOfColorB + phases[1].amountOfColorB;
  for (int index = 0; const Ref<Flower>& flower : flowers) {
    flower->flowerColor = index < ofA         ? FlowerColors::ColorA
                          : index < ofA + ofB ? FlowerColors::ColorB
                                              : FlowerColors::ColorC;
    flower->renderer->SetSharedMaterials(greyflowerMats);
    // For whoever reads the scene: what it is, in the garden's terms.
    flower->node().name = "Flower" + ToString(flower->flowerColor);
    ++index;
  }
}

// Readies the boxes for the round in currentPhase, which must be set beforehand. Every amount is
// at least 1, so Setup does not set off what SetAmount does for a full box.
void GardenManager::SetBoxes() {
  const PhaseSetup& phase = phases[currentPhase];
  // The colour comes first, as the box's Setup picks its material by it.
  for (int index = 0; const Ref<FlowerBox>& box : boxes) box->flowerColor = static_cast<FlowerColors>(index++);
  for (const Ref<FlowerBox>& box : boxes) {
    switch (box->flowerColor) {
      case FlowerColors::ColorA:
        box->Setup(phase.amountOfColorA);
        break;
      case FlowerColors::ColorB:
        box->Setup(phase.amountOfColorB);
        break;
      case FlowerColors::ColorC:
        box->Setup(phase.amountOfColorC);
        break;
    }
    // Flowers planted in the last round are hidden but stay in the manager's list, so totalFlowers
    // does not change.
    for (const Ref<Flower>& flower : box->flowers) {
      if (flower) flower->node().SetActive(false);
    }
    // The next flower's drop point is this list's size, so emptying it starts again at the first
    // point.
    box->flowers.clear();
  }
}

const GardenManager::ColorSetup* GardenManager::GetColor(FlowerColors colorId) const {
  const auto found = std::ranges::find(colors, colorId, &ColorSetup::colorId);
  return found == colors.end() ? nullptr : &*found;
}

FlowerBox* GardenManager::GetBoxBy(const Node* t) const {
  const auto found = std::ranges::find_if(boxes, [t](const Ref<FlowerBox>& box) { return &box->node() == t; });
  return found == boxes.end() ? nullptr : found->Get();
}

// Null for a node that is no flower of the bed, which lets the can ignore whatever else its water
// touches.
Flower* GardenManager::GetFlower(const Node* flowerObj) const {
  const auto found =
      std::ranges::find_if(flowers, [flowerObj](const Ref<Flower>& flower) { return &flower->node() == flowerObj; });
  return found == flowers.end() ? nullptr : found->Get();
}

// SetAmount stores the new amount before asking, so the box just filled counts as full.
bool GardenManager::CheckEndPhase() const {
  return std::ranges::none_of(boxes, [](const Ref<FlowerBox>& box) { return box->amount() > 0; });
}

void GardenManager::SetCurrentFlowers(int value) {
  _currentFlowers = value;
  // The count rises by one per bloom, so the sorting hint is asked for once, at the first.
  if (value == 1) panelGarden->ShowInteraction(PanelGardenGame::kSortHint);
}

// Boxes call this through the delayed overload, after 1 second. Planting takes 0.75, so the last
// flower is by then a child of its drop point and slides away with the box.
void GardenManager::InitNextPhase() {
  Node& parent = *boxes[0]->node().parent();
  if (currentPhase >= 1) {
    panelGarden->ShowPanelFinishGame(kFinishDelay);
    if (host) host->Cheer();
    if (finale) finale->SetActive(true);
    Tweens().Move(parent, kBoxesAway, kSlideTime).SetDelay(kSlideDelay).SetEase(Ease::InOutSine);
    return;
  }
  currentPhase = 1;
  Tweens().Move(parent, kBoxesAway, kSlideTime).SetDelay(kSlideDelay).SetEase(Ease::InOutSine).OnComplete([this] {
    // The boxes change only once they are away, so nobody sees them refilled or their flowers
    // vanish.
    SetBoxes();
    Tweens().Move(*boxes[0]->node().parent(), Vec3(0), kSlideTime);
  });
}

// Reports the first bloom as step 1 and moves on to 2, so later blooms report nothing.
void GardenManager::CheckAnalyticsFlowers() {
  if (analyticsPhase != 1) return;
  MinigamePanel::ReportStep(1);
  analyticsPhase = 2;
}

// Each full box reports the next step. No box fills without a bloomed flower, so the six fillings
// of a game report 2 to 7.
void GardenManager::CheckAnalyticsBoxes() { MinigamePanel::ReportStep(analyticsPhase++); }

// Called when the whole bed has bloomed; it only plays a voice, and the finish panel comes from
// InitNextPhase.
void GardenManager::CompleteGame() { PlayVoice(SoundBank::voiceCool); }

std::optional<Vec3> GardenManager::GroundUnder(const Ray& ray) const {
  const std::optional<float> distance = plane.Raycast(ray);
  // The plane lies behind the ray's start, or the ray starts on it.
  if (!distance || *distance <= 0) return std::nullopt;
  const Vec3 point = ray.At(*distance);
  return Vec3(std::clamp(point.x, ground.min.x, ground.max.x), point.y,
              std::clamp(point.z, ground.min.z, ground.max.z));
}

}  // namespace bawl
