// Bakes "models/house/<style>/<room>.glb".
#include "art/house/house_style.h"

namespace bawl::art {
namespace {

// Paths come out as "house/lodge/bedroom".
const Recipes kRecipes([](Cookbook& book) {
  for (const auto& [style, folder] :
       {std::pair(HouseStyle::Cottage, "cottage"), {HouseStyle::Lodge, "lodge"}, {HouseStyle::Cabin, "cabin"}}) {
    // The first entry spells out std::pair to give the list its type; the others convert to it.
    for (const auto& [room, name] :
         {std::pair(&Playroom, "playroom"), {&Bedroom, "bedroom"}, {&Bathroom, "bathroom"}}) {
      // Binding the style leaves a recipe that needs no argument.
      AddModel(book, std::string("house/") + folder + "/" + name, std::bind_front(room, style), {.reach = 0.22f});
    }
  }
});

}  // namespace
}  // namespace bawl::art
