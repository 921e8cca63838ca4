#include "art/party/party_form.h"

#include "art/cast/photos/sitting.h"
#include "art/pictures/atlas.h"
#include "art/props/outdoors.h"
#include "engine/render/lighting.h"
#include "engine/render/model_asset.h"
#include "engine/scene/node.h"

namespace bawl::art::party {
namespace {

constexpr int kIconSize = 216;

// The ways from the beach towards every eye that looks at it: a cone about -z, wide enough for the side shots, the
// castles' shots from above and the balloons seen from below, with room to spare.
std::vector<Vec3> Eyes() {
  std::vector<Vec3> eyes{glm::normalize(Lighting().toSun)};
  for (int yaw = -45; yaw <= 45; yaw += 5) {
    for (int pitch = -20; pitch <= 55; pitch += 5) {
      eyes.push_back(FromEuler({float(pitch), float(yaw), 0}) * -kForward);
    }
  }
  return eyes;
}

void DropUnseen(Shape& shape, const Mat3& turn, std::span<const Vec3> eyes) {
  // A face that an eye sees edge-on still shows its edge.
  constexpr float kSlack = 0.05f;
  shape = shape.Keeping([&](const Shape::Triangle& triangle) {
    if (shape.finishes.size() > triangle.finish && shape.finishes[triangle.finish].doubleSided) return true;
    const auto corner = [&](int i) { return shape.vertices[triangle.corners[i]].position; };
    const Vec3 outward = turn * glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    if (glm::length(outward) == 0) return true;
    const Vec3 normal = glm::normalize(outward);
    return std::ranges::any_of(eyes, [&](Vec3 eye) { return glm::dot(normal, eye) > -kSlack; });
  });
}

void DropUnseen(Piece& piece, const Mat3& parentTurn, std::span<const Vec3> eyes) {
  const Mat3 turn = parentTurn * Mat3(piece.Placement());
  DropUnseen(piece.shape, turn, eyes);
  for (Piece& child : piece.children) DropUnseen(child, turn, eyes);
}

}  // namespace

void DropUnseen(Piece& piece) { DropUnseen(piece, Mat3(1), Eyes()); }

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
  AddCastModel(
      book, path,
      [model = std::move(model)] {
        Piece choice = model();
        Shade(choice, {.reach = .15f});
        DropUnseen(choice);
        return choice;
      },
      kAlreadyShaded);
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
