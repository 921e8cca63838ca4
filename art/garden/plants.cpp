// What the child touches in the garden: the flower, which is grey and closed until it is watered, the three flower
// boxes, and the watering can. Flowers and boxes are painted pale, and their materials give them their colours.
#include "art/garden/garden_art.h"

namespace bawl::art::garden {
namespace {

constexpr Hex kPale = 0xF4F1F6;
constexpr float kHeadHeight = 0.47f;
// A head leans back towards the camera, which looks down on the bed.
constexpr float kLeanBack = 32;
// The heads are big beside the stem, as a child draws them.
constexpr float kHead = 1.45f;

Shape Stem() {
  const Shape stalk = Rod({0, 0, 0}, {0, kHeadHeight, 0}, 0.036f, 0.027f);
  const Shape leaf = Leaf(0.25f, 0.13f).Turn(0, 0, -58).Turn(20, 0, 0);
  const Shape upper = Leaf(0.18f, 0.09f).Turn(0, 0, 52).Turn(-15, 0, 0).At(0, 0.17f, 0);
  return (stalk + leaf.At(0.01f, 0.03f, 0) + leaf.Mirrored().Turn(0, 70, 0).At(-0.01f, 0.02f, 0) + upper)
      .Fade(Darker(kPale, 0.18f), kPale);
}

Shape Bud() {
  const Shape body =
      Egg({0.09f, 0.13f, 0.09f}).Warp([](Vec3 p) { return p * Vec3(1 - p.y * 2.2f, 1, 1 - p.y * 2.2f); });
  const Shape sepal = Leaf(0.08f, 0.045f).Turn(-25, 0, 0).At(0, -0.05f, -0.045f).Around(3);
  return (body + sepal).Fade(Darker(kPale, 0.25f), kPale).At(0, kHeadHeight + 0.07f, 0);
}

// A cup of three petals, upright: the one flower with no face.
Shape TulipHead() {
  const Shape cup = Lathe({{0, 0}, {0.08f, 0.025f}, {0.108f, 0.1f}, {0.09f, 0.19f}, {0.05f, 0.215f}, {0, 0.2f}}, 2, 24)
                        .Warp([](Vec3 p) {
                          const float lobes = std::cos(3 * std::atan2(p.x, p.z));
                          return p + Vec3(0, std::max(p.y - 0.12f, 0.0f) * 0.45f * lobes, 0);
                        });
  return cup.Fade(Darker(kPale, 0.2f), kPale);
}

// A round face of many petals, with a big heart.
Shape DaisyPetals() {
  return Puff(FlowerOutline(0.17f, 10, 0.72f), 0.035f).Fade(Darker(kPale, 0.15f), kPale).Turn(kLeanBack, 0, 0);
}
Shape DaisyHeart() { return Dome(0.075f, 0.045f).Turn(-90, 0, 0).At(0, 0, -0.022f).Turn(kLeanBack, 0, 0); }

// Five sharp points.
Shape StarPetals() {
  return Puff(StarOutline(0.18f, 5, 0.42f), 0.05f).Fade(Darker(kPale, 0.2f), kPale).Turn(kLeanBack, 0, 0);
}
Shape StarHeart() {
  return (Ball(0.04f) + Ball(0.016f).At(0, 0.05f, 0).Turn(0, 0, 72).Around(1))
      .Scale(1, 1, 0.7f)
      .At(0, 0, -0.03f)
      .Turn(kLeanBack, 0, 0);
}

}  // namespace

// The game turns every flower about, so that it faces the camera.
Piece FlowerModel() {
  // There are up to fifteen in the bed.
  const Detail small(0.55f);
  const Vec3 head(0, kHeadHeight + 0.1f, 0);
  const Shape flower = Stem().With(Satin().Named(kStemFinish)) + Bud().With(Satin().Named(kBudFinish)) +
                       TulipHead().Scale(kHead).At(0, kHeadHeight - 0.03f, 0).With(Glossy().Named(kTulipFinish)) +
                       DaisyPetals().Scale(kHead).At(head).With(Satin().Named(kDaisyFinish)) +
                       DaisyHeart().Scale(kHead).At(head).Paint(0xFFFFFF).With(Satin().Named(kDaisyHeartFinish)) +
                       StarPetals().Scale(kHead).At(head).With(Glossy().Named(kStarFinish)) +
                       StarHeart().Scale(kHead).At(head).Paint(0xFFFFFF).With(Glossy().Named(kStarHeartFinish));
  Piece plant("Plant");
  plant.Attach({"Body", flower.Turn(0, 180, 0)});
  return plant;
}

Controller FlowerController() {
  const Vec3 drooping{0, 0, 14};
  Clip grey("Grey", 2.85f), open("Open", 0.7f), bloomed("Bloomed", 2.85f);
  grey.Loop().Turn("Body", [drooping](float t) { return drooping + Vec3(0, 0, 3 * std::sin(2 * kPi * t / 2.85f)); });
  open.Turn("Body", {{0, drooping}, {0.35f, Vec3(0, 0, -5), Timing::Overshoot}, {0.7f, Vec3(0)}});
  open.Swell("Body",
             {{0, Vec3(0.05f, -0.25f, 0.05f)}, {0.25f, Vec3(0.2f, 0.22f, 0.2f)}, {0.7f, Vec3(0), Timing::Spring}});
  bloomed.Loop().Turn("Body", Sway({0, 0, 4}, 2.85f)).Swell("Body", Sway({0.02f, -0.02f, 0.02f}, 1.425f));
  Controller controller("GardenFlower");
  controller.State(grey).State(open).State(bloomed);
  controller.Go("Grey", "Open").If("healthy").Fade(0.1f);
  controller.Go("Open", "Bloomed").AtEnd().Fade(0.15f);
  controller.Go(Controller::kAnyState, "Bloomed").On("force").Fade(0);
  return controller;
}

namespace {

Shape Emblem(int kind, Hex color) {
  const Shape plaque = Cylinder(0.2f, 0.03f).Turn(-90, 0, 0).Paint(kMilk) +
                       Ring(0.2f, 0.018f).Turn(-90, 0, 0).Paint(Lighter(color, 0.55f)).At(0, 0, -0.032f);
  Shape sign;
  switch (kind) {
    case 0:
      sign =
          Slab(Symmetric({{0, -0.12f}, {0.085f, -0.08f}, {0.11f, 0.05f}, {0.09f, 0.12f}, {0.04f, 0.06f}, {0, 0.11f}}),
               0.03f);
      break;
    case 1:
      sign =
          Puff(FlowerOutline(0.14f, 10, 0.72f), 0.03f) + Ball(0.055f).Scale(1, 1, 0.5f).Paint(kYellow).At(0, 0, -0.02f);
      break;
    default:
      sign = Star(0.15f) + Ball(0.035f).Scale(1, 1, 0.5f).Paint(kMilk).At(0, 0, -0.03f);
  }
  return plaque + sign.Paint(color).At(0, 0, -0.045f);
}

}  // namespace

// Wide enough for five flowers in a row. Its front faces the camera; the drop points are on its soil.
Piece BoxModel(int kind, Hex color) {
  const Detail plain(0.55f);
  const Shape body = Box({kBoxSize.x, 0.42f, kBoxSize.z}, 0.08f).Fade(Darker(kPale, 0.12f), kPale).At(0, 0.25f, 0);
  const Shape along = Box({kBoxSize.x + 0.1f, 0.08f, 0.1f}, 0.035f), across = Box({0.1f, 0.08f, kBoxSize.z}, 0.035f);
  const Shape trim =
      (along.At(0, 0.48f, 0).Row(2, {0, 0, kBoxSize.z}) + across.At(kBoxSize.x / 2, 0.48f, 0).Paired()).Paint(kMilk) +
      Box({0.16f, 0.1f, 0.16f}, 0.03f).Paint(kWood).At(kBoxSize.x / 2 - 0.14f, 0.05f, 0).Paired();
  const Shape soil =
      Box({kBoxSize.x - 0.12f, 0.05f, kBoxSize.z - 0.12f}, 0.02f).Paint(kCocoa).At(0, 0.45f, 0) +
      Ball(0.05f).Scale(1, 0.4f, 1).Paint(Darker(kCocoa, 0.15f)).At(0.4f, 0.475f, 0.08f).Row(4, {-0.27f, 0, -0.02f});
  Piece box("Box");
  box.Attach(
      {"Body", body.With(Glossy().Named(kBoxFinish)) +
                   (trim + soil + Emblem(kind, color).At(-0.38f, 0.26f, -kBoxSize.z / 2 - 0.005f)).With(Satin())});
  return box;
}

namespace {

constexpr Hex kCanColor = 0x5CC7D9;

}  // namespace

// Tilts about its pivot at the bottom of the body, spout first; its stream then falls straight down from the rose,
// which is right above the model's origin.
Piece CanModel() {
  const Detail plain(0.7f);
  const Shape body =
      Lathe({{0, 0}, {0.2f, 0}, {0.23f, 0.04f}, {0.23f, 0.3f}, {0.19f, 0.36f}, {0, 0.36f}}, 2, 28).Paint(kCanColor) +
      Ring(0.225f, 0.022f).Paint(kYellow).At(0, 0.2f, 0) + Heart(0.07f).Paint(kMilk).At(0, 0.17f, -0.225f);
  const Shape spout = Rod({-0.17f, 0.08f, 0}, {-0.48f, 0.38f, 0}, 0.035f, 0.026f).Paint(kCanColor) +
                      Cone(0.03f, 0.07f, 0.07f).Paint(kYellow).Turn(0, 0, 45).At(-0.47f, 0.37f, 0);
  const Shape handle = Ring(0.15f, 0.028f).Turn(90, 0, 0).Paint(kYellow).At(0.12f, 0.36f, 0);
  Piece can("Can");
  Piece& pivot = can.Child("Pivot", kCanPivot);
  pivot.Attach({"Tin", (body + spout + handle).At(0.2f, 0, 0).With(Glossy())});
  const Shape stream = Tube(Curve({{0, 0, 0}, {0.02f, -0.35f, 0}, {0, -0.8f, 0}, {0, -kStreamLength, 0}}),
                            std::vector<float>{0.05f, 0.08f, 0.12f, 0.16f});
  Piece& water = can.Attach({"Stream", stream.Paint(0xFFFFFF)
                                           .Projected(kRight * 2.0f, kUp * (1 / kStreamLength), {0, 1})
                                           .With(Glass().Named(kStreamFinish).Tint(0xBFEFFF, 0.7f))},
                            kPouringRose);
  water.castsShadows = false;
  water.apart = true;
  return can;
}

namespace {

// The colours of the three kinds of flower, as the game gives them.
constexpr Hex kTulipColor = 0xFF5C8A, kDaisyColor = 0xFFB92E, kStarColor = 0x4E8CF5;

Shape Stone(float radius, Hex color) {
  return Cylinder(radius, 0.06f, 0.03f).Scale(1, 1, 0.8f).Fade(Darker(color, 0.1f), color);
}

const Recipes kRecipes([](Cookbook& book) {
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
