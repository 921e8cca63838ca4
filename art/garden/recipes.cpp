// What the baker makes for the garden.
#include "art/garden/garden_art.h"

namespace bawl::art::garden {
namespace {

// The colours of the three kinds of flower, as the game gives them.
constexpr Hex kTulipColor = 0xFF5C8A, kDaisyColor = 0xFFB92E, kStarColor = 0x4E8CF5;

Shape Stone(float radius, Hex color) {
  return Cylinder(radius, 0.06f, 0.03f).Scale(1, 1, 0.8f).Fade(Darker(color, 0.1f), color);
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "garden/stage", Stage, {.reach = 0.3f, .onGround = true});
  AddModel(book, "garden/flower", FlowerModel, {.onGround = true});
  AddController(book, FlowerController(), FlowerModel);
  AddModel(book, "garden/box_tulip", [] { return BoxModel(0, kTulipColor); }, {.onGround = true});
  AddModel(book, "garden/box_daisy", [] { return BoxModel(1, kDaisyColor); }, {.onGround = true});
  AddModel(book, "garden/box_star", [] { return BoxModel(2, kStarColor); }, {.onGround = true});
  AddModel(book, "garden/can", CanModel, {.onGround = true});
  AddModel(book, "garden/stone", [] { return Piece("Stone", Stone(0.3f, 0xF3EBE2).With(Satin())); },
           {.onGround = true});
});

}  // namespace
}  // namespace bawl::art::garden
