// The pets' album pictures, and sheets on which to check them and their tricks.

#include "art/cast/pets/menagerie.h"
#include "art/cast/photos/sitting.h"
#include "art/pictures/atlas.h"
#include "engine/render/model_asset.h"

namespace bawl::art {
namespace {

Image Photograph(Studio& studio, const Shot& shot, const std::string& pet, const std::string& state, float progress) {
  return studio.Shoot(
      shot, [&](Node& stage) { Freeze(PlaceModel(stage, "cast/pets/" + pet), {"pets/" + pet, state, progress}); });
}

void ShootPets(Oven& oven, Studio& studio) {
  std::vector<Image> sheet;
  for (const Species& pet : Menagerie()) {
    sheet.push_back(Photograph(studio, {.size = {320, 320}, .yaw = 204, .pitch = 14}, pet.name, "Idle", .3f));
    SaveIcon(oven, "pets", pet.name, sheet.back());
  }
  SaveSheet(oven, "pets", sheet, 5);

  sheet.clear();
  const Shot shot{.size = {200, 200}, .yaw = 225, .frame = Bounds{{-.3f, 0, -.3f}, {.3f, .8f, .3f}}, .margin = 0};
  for (const char* pet : {"Fuzzwick", "Pebbo", "Harrup"}) {
    for (const char* state : {"Run", "TakeBall", "Celebration", "Caricias", "Dance", "Eat", "Sad"}) {
      sheet.push_back(Photograph(studio, shot, pet, state, .5f));
    }
  }
  SaveSheet(oven, "pet_poses", sheet, 7);
}

const Recipes kRecipes([](Cookbook& book) {
  AddSitting(book, "sprites/pets/photos", {"models/cast/pets/", "animators/pets/"}, ShootPets);
  AddAtlas(book, "pets", kSmallPage);
});

}  // namespace
}  // namespace bawl::art
