// The icons of the feeding panel, and a sheet of them all.

#include "art/cast/food/dishes.h"
#include "art/cast/photos/sitting.h"
#include "art/pictures/atlas.h"

namespace bawl::art {
namespace {

void ShootFoods(Oven& oven, Studio& studio) {
  std::vector<Image> sheet;
  for (const Dish& dish : Dishes()) {
    sheet.push_back(studio.Shoot({.yaw = kFrontYaw, .pitch = 18}, std::string("cast/food/") + dish.name));
    SaveIcon(oven, "foods", dish.name, sheet.back());
  }
  SaveSheet(oven, "foods", sheet, 7);
}

const Recipes kRecipes([](Cookbook& book) {
  AddSitting(book, "sprites/foods/photos", {"models/cast/food/"}, ShootFoods);
  AddAtlas(book, "foods");
});

}  // namespace
}  // namespace bawl::art
