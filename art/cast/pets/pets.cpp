// Bakes every pet and the bird, each with its animator.

#include "art/cast/pets/menagerie.h"
#include "art/cast/pets/tricks.h"
#include "art/kit/export.h"

namespace bawl::art {
namespace {

const Recipes kRecipes([](Cookbook& book) {
  for (const auto& [name, make, flaps] : Menagerie()) {
    AddCastModel(book, std::string("cast/pets/") + name, [make] { return ModelOf(make()); });
    AddController(book, PetTricks(std::string("pets/") + name, flaps), [make] { return RigOf(make()); });
  }
  AddCastModel(book, "cast/bird", [] { return ModelOf(HouseBird()); });
  AddController(book, BirdTricks(), [] { return RigOf(HouseBird()); });
});

}  // namespace
}  // namespace bawl::art
