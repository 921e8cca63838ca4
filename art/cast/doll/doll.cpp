#include "art/cast/doll/doll.h"

#include <cmath>

#include "art/cast/doll/accessories.h"
#include "art/cast/doll/figure.h"
#include "art/cast/doll/looks.h"
#include "art/kit/kit.h"

namespace bawl::art {
namespace {

// Make-up textures cover this much of the face each way, measured along the skin.
constexpr float kMakeUpSpan = 0.7f;

Shape Head(const Look& look) {
  const Shape skull = Wrap(HeadForm(), 24);
  const Shape nose = Egg({.023f, .016f, .017f}).At(0, -.085f, .274f).Paint(0xFFE6E6);
  const Shape ears = Egg({.03f, .05f, .04f}).Turn(0, 25, -10).At(.296f, -.06f, .02f).Paired();
  const Shape skin = (skull + nose + ears).Each([](Shape::Vertex& vertex) {
    const Vec3 at = vertex.position;
    vertex.uv = .5f + Vec2(-std::atan2(at.x, at.z) * .27f, at.y) / kMakeUpSpan;
    // Keeps the seam at the back of the head from running through the picture.
    if (at.z < -.1f) vertex.uv.y = -1;
  });
  const Clay face = clay::Box({0, -.045f, .25f}, {1, .38f, .4f});
  return skin.With(SkinOf(look)) + FaceFilm(skull, face, FeaturesOf(look));
}

Shape RightHand(const Look& look) {
  const Vec3 knuckles(0, -.04f, 0);
  Clay hand = clay::Egg({0, -.042f, 0}, {.048f, .048f, .03f});
  for (float finger : {-1.5f, -.5f, .5f, 1.5f}) {
    const Vec3 along(Clock(180 + 24 * finger), .1f);
    hand = hand.Blend(
        clay::Limb(knuckles + along * .03f, knuckles + along * (.082f - .006f * std::abs(finger)), .016f, .0155f),
        .004f);
  }
  hand = hand.Blend(clay::Limb({.03f, -.035f, .008f}, {.068f, -.036f, .016f}, .018f, .017f), .01f);
  return Sculpt(hand, 460).Projected({}, {}, Vec2(-1)).With(SkinOf(look));
}

Shape Wing() {
  Shape wing;
  for (int i = 0; i < 4; ++i) {
    const Vec3 tip(Clock(58 + 20.0f * i) * (.4f - .06f * i), 0);
    wing += Tube({tip * .1f, tip * .4f, tip * .7f, tip}, {.03f, .06f, .05f}).Paint(Mix(kMilk, kIce, i / 3.0f));
  }
  return Hollowed(wing).Scale(1.38f, 1.25f, .5f).Turn(0, 12, 0);
}

// A few notes that hang in the air beside the doll.
Shape Notes(Hex first, Hex second) {
  return Emblem(Motif::Note, .085f, first).Turn(0, 0, -14).At(.56f, .42f, .05f) +
         Emblem(Motif::Note, .065f, second).Turn(0, 0, 16).At(-.55f, .3f, .08f) +
         Emblem(Motif::Note, .05f, first).Turn(0, 0, -8).At(-.62f, .52f, 0);
}

Piece Doll() {
  const Look& look = Looks().front();
  Piece doll = DollRig();
  doll.Find("face").Add(Head(look));
  doll.Find("RightHand").Add(RightHand(look));
  doll.Find("LeftHand").Add(RightHand(look).Mirrored());
  // Props that come and go, each small on the doll.
  const Detail small(.7f);
  doll.Find("PacifierMouth").Add(InMouth(Pacifier(kPink, kYellow).Scale(1.06f)));
  doll.Find("DummyMouth").Add(InMouth(Pacifier(kPink, kYellow).Scale(1.12f)));
  doll.Find("DummyHand").Add(Pacifier(kPink, kYellow).Scale(1.12f));
  doll.Find("Halo").Add(Ring(.25f, .024f).Paint(kYellow).With(Glowing()));
  doll.Find("WingR").Add(Wing());
  doll.Find("WingL").Add(Wing().Mirrored());
  doll.Find("PartiturePimbra").Add(Notes(kBlue, kPink));
  doll.Find("PartitureZibbet").Add(Notes(kPine, kOrange));
  doll.Find("PartitureTusselle").Add(Notes(kRose, kPlum));
  Shade(doll, {.reach = .03f});
  // The film lies on the skin, and neither is dark: the face takes its shade from the light alone.
  Shape& face = doll.Find("face").shape;
  face = face.Each(
      [](Shape::Vertex& vertex) { vertex.openness = 1 - .5f * glm::smoothstep(.1f, .24f, vertex.position.y); });
  return doll;
}

const Recipes kRecipes([](Cookbook& book) {
  AddCastModel(book, "cast/doll", Doll);
  AddCastModel(book, "cast/pacifier", [] { return Piece("Pacifier", Pacifier(kPink, kYellow)); }, Shading{});
  for (const Look& look : Looks()) {
    AddCastModel(book, "cast/hair/" + look.name, [&look] {
      // Over a hat, a face item and a costume.
      const Detail spare(.68f);
      Piece hair(look.name, Dyeable(Hollowed(HairOf(look), SkullCore())));
      Shade(hair, HeadShading());
      return hair;
    });
    AddMaterial(book, "cast/skin/" + look.name, SkinOf(look));
    AddMaterial(book, "cast/face/" + look.name, FeaturesOf(look));
  }
});

}  // namespace

Piece DollRig() {
  Piece doll = Skeleton();
  for (const std::string& name : {slot::kCostume, slot::kBody, slot::kTop, slot::kShoes}) doll.Child(name);
  doll.Find("Root").Child("FoodRoot", {0, .52f, .37f}).Child("FoodSpawner");

  Piece& skull = doll.Find("Skull");
  for (const char* name : {"face", "Hair", "FaceItem"}) skull.Child(name);
  skull.Child("PacifierMouth").hidden = true;
  skull.Child("DummyMouth").hidden = true;
  skull.Child("Halo", {0, .5f, -.06f}, {-16, 0, 0}).hidden = true;

  Piece& chest = doll.Find("Chest");
  chest.Child(slot::kNeck, {0, -kHipHeight, 0});
  Piece& wings = chest.Child("Wings", {0, .17f, -.18f});
  wings.hidden = true;
  wings.Child("WingL");
  wings.Child("WingR");
  for (const char* name : {"PartiturePimbra", "PartitureZibbet", "PartitureTusselle"})
    doll.Find("Hips").Child(name).hidden = true;

  doll.Find("ForearmR").Child(slot::kWrist);
  doll.Find("HandL").Child("LeftHand");
  doll.Find("HandR").Child("RightHand");
  doll.Find("GripL").Child(slot::kLeftHand);
  Piece& grip = doll.Find("GripR");
  grip.Child(slot::kRightHand);
  grip.Child("DummyHand", {-.04f, .045f, .03f}).hidden = true;
  // Turned round, so that the offsets at which food is held lead in towards the middle of the body.
  grip.Child("FoodHolder", {-.045f, -.03f, .085f}, {0, 180, 0});
  return doll;
}

}  // namespace bawl::art
