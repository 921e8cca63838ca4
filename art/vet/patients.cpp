// The three patients as they lie on the table before they are healed, downcast and drooping. The attitude is in the
// coat itself, so that the tools glide over the very shape that is seen.
#include <algorithm>
#include <string>
#include <string_view>

#include "art/cast/pets/menagerie.h"
#include "art/kit/export.h"

namespace bawl::art::vet {
namespace {

// Each hangs its head and tilts it; the puppy's ears hang close, the bunny's flop back and out, and the penguin's
// flippers droop.
struct Patient {
  std::string_view name;
  Vec3 head, ear, fore, tail;  // Turns of the right-hand ear and forelimb; the left ones mirror them.
};

constexpr Patient kPatients[] = {{"Fuzzwick", {15, 0, 7}, {8, 0, -10}, {0, 0, 0}, {-40, 0, 0}},
                                 {"Harrup", {14, 0, 7}, {-32, 0, -34}, {0, 0, 0}, {-30, 0, 0}},
                                 {"Pebbo", {20, 0, 9}, {0, 0, 0}, {12, 0, -14}, {-30, 0, 0}}};

void Hurt(const Patient& patient, Piece& rig) {
  const Vec3 mirror{1, -1, -1};
  rig.Find("Head").turn = patient.head;
  rig.Find("EarR").turn = patient.ear;
  rig.Find("EarL").turn = patient.ear * mirror;
  rig.Find("ForeR").turn = patient.fore;
  rig.Find("ForeL").turn = patient.fore * mirror;
  rig.Find("Tail").turn = patient.tail;
}

const Recipes kRecipes([](Cookbook& book) {
  for (const Species& species : Menagerie()) {
    const auto patient = std::ranges::find(kPatients, species.name, &Patient::name);
    if (patient == std::end(kPatients)) continue;
    AddCastModel(book, "vet/" + std::string(species.name) + "_hurt", [make = species.make, patient] {
      return ModelOf(make(), [patient](Piece& rig) { Hurt(*patient, rig); });
    });
  }
});

}  // namespace
}  // namespace bawl::art::vet
