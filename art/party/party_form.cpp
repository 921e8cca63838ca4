#include "art/party/party_form.h"

#include "art/cast/photos/sitting.h"
#include "art/pictures/atlas.h"
#include "art/props/outdoors.h"
#include "engine/render/model_asset.h"
#include "engine/scene/node.h"

namespace bawl::art::party {
namespace {

constexpr int kIconSize = 216;

}  // namespace

Vec3 OnWire(float along) {
  const Vec3 left{-kPostX, kPostTop - .1f, kPostZ - .2f}, right{kPostX, kPostTop - .1f, kPostZ - .2f};
  return glm::mix(left, right, along) - kUp * (kWireSag * 4 * along * (1 - along));
}

Shape Wire() {
  Path line;
  for (int i = 0; i <= 16; ++i) line.push_back(OnWire(i / 16.0f));
  return Tube(line, .025f).Paint(kMilk).With(Satin());
}

void AddChoice(Cookbook& book, const std::string& name, std::function<Piece()> model, Portrayal portrayal) {
  const std::string path = "party/" + name;
  // A decoration is shown and hidden as the child chooses, so it stays out of the beach's kept shadows and is drawn
  // into the shadow map every frame, by the coarser cut that the sun cannot tell from the whole.
  AddCastModel(book, path, std::move(model), {.reach = .15f});
  AddSitting(book, "sprites/party/" + name, {"models/" + path}, [=](Oven& oven, Studio& studio) {
    const Shot shot{.size = IVec2(kIconSize),
                    .yaw = portrayal.yaw,
                    .pitch = portrayal.pitch,
                    .fieldOfView = 26,
                    .frame = portrayal.frame};
    SaveIcon(oven, "party", "Party" + name, studio.Shoot(shot, [&](Node& stage) { PlaceModel(stage, path); }));
  });
}

const Recipes kRecipes([](Cookbook& book) { AddAtlas(book, "party"); });

}  // namespace bawl::art::party
