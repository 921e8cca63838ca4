// The pets' album pictures, and sheets on which to check them and their tricks.

#include "art/cast/pets/menagerie.h"
#include "art/cast/photos/sitting.h"
#include "art/pictures/atlas.h"
#include "engine/render/model_asset.h"

namespace bawl::art {
namespace {

constexpr std::array kTricks{"Run", "TakeBall", "Celebration", "Caricias", "Dance", "Eat", "Sad"};
constexpr IVec2 kTrickCell{200, 200};
constexpr float kTrickProgress = .5f;  // Halfway through: the top of a leap.

void Pose(Node& stage, const std::string& pet, const std::string& state, float progress = kTrickProgress) {
  Freeze(PlaceModel(stage, "cast/pets/" + pet), {"pets/" + pet, state, progress});
}

void ShootPets(Oven& oven, Studio& studio) {
  std::vector<Image> sheet;
  for (const Species& pet : Menagerie()) {
    sheet.push_back(studio.Shoot({.size = {320, 320}, .yaw = 204, .pitch = 14},
                                 [&](Node& stage) { Pose(stage, pet.name, "Idle", .3f); }));
    SaveIcon(oven, "pets", pet.name, sheet.back());
  }
  SaveSheet(oven, "pets", sheet, 5);

  // Each pet's tricks at one scale, framed round all of them together, so that a leap shows its height whole.
  sheet.clear();
  for (const char* pet : {"Fuzzwick", "Pebbo", "Harrup"}) {
    Bounds reach;
    for (const char* state : kTricks) {
      reach.Include(studio.Measure([&](Node& stage) { Pose(stage, pet, state); }));
    }
    const Shot shot{.size = kTrickCell, .yaw = 225, .frame = reach, .margin = .03f};
    for (const char* state : kTricks) {
      sheet.push_back(studio.Shoot(shot, [&](Node& stage) { Pose(stage, pet, state); }));
    }
  }
  SaveSheet(oven, "pet_poses", sheet, static_cast<int>(kTricks.size()));
}

const Recipes kRecipes([](Cookbook& book) {
  AddSitting(book, "sprites/pets/photos", {"models/cast/pets/", "animators/pets/"}, ShootPets);
  AddAtlas(book, "pets", kSmallPage);
});

}  // namespace
}  // namespace bawl::art
