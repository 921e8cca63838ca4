// The vet's tools and what they treat, in metres, since they are held close to the eye: tweezers, sponge, brush,
// spray, syringe, band-aid and bandage, each with the stand that it rests in; and the thorns, wounds, fur clumps,
// fleas and itchy spots on the pets.
//
// A held tool's origin is where it touches the fur, and it points along +z into it.
#include "art/kit/kit.h"

namespace bawl::art::vet {
namespace {

const Vec3 kFlat(0);

// A cup on a little foot, with a coloured band, that a tool stands in.
Piece Holder() {
  const Detail close(1.2f);
  const Shape cup = Lathe({{0, 0},
                           {0.024f, 0},
                           {0.026f, 0.004f},
                           {0.02f, 0.008f},
                           {0.021f, 0.03f},
                           {0.0195f, 0.03f},
                           {0.0185f, 0.01f},
                           {0, 0.01f}})
                        .Paint(kMilk)
                        .PaintWhere(clay::Box({0, 0.022f, 0}, {0.03f, 0.004f, 0.03f}), kMint);
  return {"Holder", cup.With(Glossy())};
}

Piece Tweezers() {
  const Detail close(2);
  Piece tweezers("Tweezers");
  // Two arms joined at the back, their tips at the origin.
  Shape arms;
  for (float side : {-1.0f, 1.0f}) {
    arms += Tube(Curve({{side * 0.0012f, 0, 0.002f}, {side * 0.006f, 0, -0.03f}, {side * 0.005f, 0, -0.07f}}),
                 {0.0016f, 0.0028f, 0.003f})
                .Paint(kSky);
  }
  const Shape grip = Egg({0.007f, 0.005f, 0.012f}).Paint(kPink).At(0, 0, -0.05f).Paired();
  tweezers.Add((arms + grip.At(0.005f, 0, 0) + Ball(0.0045f).Paint(kBlue).At(0, 0, -0.072f)).With(Glossy()));
  return tweezers;
}

Piece Sponge() {
  const Detail close(1.5f);
  const Shape body = Box({0.05f, 0.028f, 0.036f}, 0.01f, 0.02f).Paint(kYellow);
  // Its pores, and a green scrub on the side that wipes.
  Shape pores;
  for (int i = 0; i < 9; ++i) {
    pores += Ball(0.0028f).Paint(Darker(kYellow, 0.25f)).At(-0.018f + 0.0045f * i, 0.0142f, -0.01f + 0.009f * (i % 3));
  }
  const Shape scrub = Box({0.05f, 0.008f, 0.036f}, 0.003f, 0.02f).Paint(kLeaf).At(0, -0.017f, 0);
  Piece sponge("Sponge", (body + pores + scrub).Turn(90, 0, 0).At(0, 0, -0.018f));
  return sponge;
}

Piece Brush() {
  const Detail close(1.2f);
  const Shape back = Egg({0.022f, 0.008f, 0.032f}).Paint(kLilac).With(Glossy());
  Shape bristles;
  for (int x = -2; x <= 2; ++x) {
    for (int z = -3; z <= 3; ++z) {
      bristles += Cylinder(0.0022f, 0.01f).Paint(kMilk).At(x * 0.0072f, -0.012f, z * 0.0075f);
    }
  }
  const Shape handle = Rod({0, 0.002f, 0.03f}, {0, 0.012f, 0.07f}, 0.006f, 0.0075f).Paint(kLilac).With(Glossy()) +
                       Heart(0.006f).Paint(kPink).At(0, 0.0125f, 0.066f);
  return {"Brush", (back + bristles + handle).Turn(-90, 0, 0).At(0, 0, -0.02f)};
}

// The grip is a child, since only a spray taken by its grip sprays.
Piece Spray() {
  const Detail close(2);
  const Shape bottle =
      Lathe({{0, 0}, {0.016f, 0}, {0.018f, 0.01f}, {0.018f, 0.045f}, {0.01f, 0.055f}, {0.007f, 0.06f}, {0, 0.06f}})
          .Paint(kSky)
          .PaintWhere(clay::Box({0, 0.028f, 0}, {0.04f, 0.022f, 0.04f}), kMilk) +
      Heart(0.008f).Paint(kRed).At(0, 0.028f, -0.0185f);
  const Shape head = Box({0.016f, 0.012f, 0.022f}, 0.004f, 0.02f).Paint(kPink).At(0, 0.066f, -0.004f) +
                     Cylinder(0.003f, 0.008f).Paint(kMilk).Turn(90, 0, 0).At(0, 0.066f, -0.014f);
  Piece spray("Spray");
  // Held upright with its nozzle towards the fur.
  Piece& body = spray.Attach({"Grip", (bottle + head).With(Glossy())}, {0, -0.066f, 0.016f});
  body.castsShadows = true;
  spray.Child("Nozzle", {0, 0, -0.006f});
  return spray;
}

Piece Syringe() {
  const Detail close(2);
  // Lying along z, its needle forward.
  const Shape barrel = Cylinder(0.009f, 0.06f).Paint(kIce).Turn(90, 0, 0).At(0, 0, -0.06f);
  const Shape marks = Ring(0.0092f, 0.0008f).Paint(kBlue).Turn(90, 0, 0).Row(4, {0, 0, 0.01f}).At(0, 0, -0.03f);
  const Shape wings = Box({0.03f, 0.004f, 0.004f}, 0.0015f, 0.02f).Paint(kPink).At(0, 0, -0.06f);
  const Shape nose = Cone(0.009f, 0.003f, 0.01f).Paint(kIce).Turn(90, 0, 0).At(0, 0, 0);
  const Shape needle = Rod({0, 0, 0.009f}, {0, 0, 0.028f}, 0.0011f, 0.0005f).Paint(kSilver);
  const Shape medicine = Cylinder(0.0075f, 0.05f).Paint(kPink).Turn(90, 0, 0).At(0, 0, -0.055f);
  Piece syringe("Syringe", (barrel + marks + wings + nose + needle).With(Glossy()));
  syringe.Attach({"Medicine", medicine.With(Glossy())}).apart = true;
  // The plunger slides along the barrel, from fully out to fully in.
  const Shape plunger = Rod({0, 0, 0}, {0, 0, -0.05f}, 0.0035f).Paint(kMilk) +
                        Cylinder(0.0085f, 0.005f).Paint(kPink).Turn(90, 0, 0).At(0, 0, 0.003f) +
                        Cylinder(0.012f, 0.004f).Paint(kRose).Turn(90, 0, 0).At(0, 0, -0.052f);
  Piece& push = syringe.Attach({"Plunger", plunger.With(Glossy())}, {0, 0, -0.052f});
  push.apart = true;
  syringe.Child("MaxOut", {0, 0, -0.052f});
  syringe.Child("MaxIn", {0, 0, -0.012f});
  return syringe;
}

// A strip whose tab is peeled away from the pad: the clip "Plastrin" lays it down.
Piece BandAid() {
  const Detail close(2);
  const Shape strip = Box({0.05f, 0.0025f, 0.016f}, 0.001f, 0.01f).Paint(kBlush).Scale(1, 1, 1);
  const Shape pad = Box({0.016f, 0.003f, 0.012f}, 0.001f, 0.01f).Paint(kMilk).At(0, 0.0006f, 0);
  Shape dots;
  for (int i = 0; i < 3; ++i) dots += Heart(0.0022f).Paint(kPink).Turn(-90, 0, 0).At(-0.018f + 0.018f * i, 0.0014f, 0);
  Piece aid("BandAid");
  Piece& laid = aid.Attach({"Laid", (strip.At(-0.0125f, 0, 0).Scale(0.5f, 1, 1) + pad + dots).With(Glossy())});
  laid.apart = true;
  Piece& flap =
      aid.Hinge("Flap", {0.0005f, 0, 0}, Box({0.025f, 0.0025f, 0.016f}, 0.001f, 0.01f).Paint(kBlush).At(0.013f, 0, 0));
  flap.apart = true;
  return aid;
}

Controller Peeling() {
  Clip peel("Plastrin", 1);
  peel.Turn("Flap", {{0, {0, 0, 150}}, {1, kFlat}});
  return Controller("VetBandAid").State(peel);
}

// A band wound one and a half times round Fuzzwick's chest, from his right side across his front, round his back and
// across his front again, a little higher: u runs along it, and the game shows only what has been unrolled so far.
// The two passes across his front take most of u, so the unrolling is seen nearly all the time. "Along<i>" mark its
// middle line at even steps of u, a little outside it, where the roll of gauze travels.
namespace bandage {

constexpr float kAcross = 0.038f, kDeep = 0.052f, kWide = 0.02f, kRise = 0.008f;
constexpr int kMarks = 25;

// The angle round the chest, from his front, and the height, at u.
Vec2 At(float u) {
  constexpr float kFront = 0.42f, kBack = 1 - 2 * kFront;
  const float a = u < kFront           ? -90 + 180 * u / kFront
                  : u < kFront + kBack ? 90 + 180 * (u - kFront) / kBack
                                       : 270 + 180 * (u - kFront - kBack) / kFront;
  return {glm::radians(a), kRise * (2 * u - 1)};
}

Vec3 Point(float u, float out, float height) {
  const Vec2 at = At(u);
  return {kAcross * out * std::sin(at.x), at.y + height, -kDeep * out * std::cos(at.x)};
}

}  // namespace bandage

Piece Bandage() {
  using namespace bandage;
  const Detail close(2);
  const auto band = [](float width, float swell) {
    return [width, swell](float u, float v) {
      return Point(u, swell * (1 + 0.04f * std::sin(v * kPi)), (v - 0.5f) * width);
    };
  };
  const Shape gauze = Surface(120, 3, band(kWide, 1)).Paint(kMilk) + Surface(120, 1, band(0.005f, 1.04f)).Paint(kSky);
  Piece piece("Bandage");
  piece.Attach({"Band", gauze.TwoSided().With(Matte())}).castsShadows = false;
  for (int i = 0; i < kMarks; ++i) piece.Child("Along" + std::to_string(i), Point(i / float(kMarks - 1), 1.18f, 0));
  return piece;
}

// The roll of gauze that unwinds round him, standing along +y.
Piece BandageRoll() {
  const Detail close(2);
  constexpr float kHigh = bandage::kWide * 1.05f;
  const Shape roll = Cylinder(0.0075f, kHigh, 0.0015f).Paint(kMilk).At(0, -kHigh / 2, 0) +
                     Ring(0.0072f, 0.001f).Paint(kSky).Row(2, {0, kHigh * 0.76f, 0}) +
                     Cylinder(0.003f, kHigh * 1.08f, 0.001f).Paint(kSky).At(0, -kHigh * 0.54f, 0);
  return {"Roll", roll.With(Matte())};
}

// A thorn, its base at the origin and its point along +y, out of the fur.
Piece Thorn() {
  const Detail close(1.5f);
  const Shape thorn = Cone(0.0032f, 0.0004f, 0.018f).Paint(kCocoa) + Ball(0.0034f).Paint(kToffee);
  return {"Thorn", thorn.Warp([](Vec3 p) { return p + Vec3(p.y * p.y * 8, 0, 0); }).With(Glossy())};
}

// A sore scratch lying flat on the skin, facing +y.
Piece Wound() {
  const Detail close(1.2f);
  const Shape sore = Puff(FlowerOutline(0.008f, 6, 0.8f), 0.0016f).Turn(90, 0, 0).Paint(Mix(kRed, kPink, 0.4f));
  const Shape scratch = Rod({-0.005f, 0.001f, -0.003f}, {0.005f, 0.001f, 0.003f}, 0.0012f).Paint(kRed);
  return {"Wound", (sore + scratch).With(Glossy())};
}

// A tuft of tangled fur standing out of the coat along +y; the loose fur that flies off when brushed; and the clean
// patch left behind.
Piece FurClump(Hex fur) {
  const Detail close(0.8f);
  Piece clump("Clump");
  Shape tuft;
  for (int i = 0; i < 5; ++i) {
    const float a = i * 72.0f;
    tuft += Egg({0.006f, 0.009f, 0.006f})
                .Paint(i % 2 ? fur : Darker(fur, 0.15f))
                .Turn(0, 0, 25)
                .Turn(0, a, 0)
                .At(0.004f * std::cos(glm::radians(a)), 0.006f, 0.004f * std::sin(glm::radians(a)));
  }
  tuft += Ball(0.007f).Paint(Darker(fur, 0.1f)).At(0, 0.005f, 0);
  clump.Attach({"Ball", tuft.With(Matte())}).apart = true;
  Shape wisps;
  for (int i = 0; i < 4; ++i) {
    wisps += Tube(Curve({{0, 0, 0}, {0.004f, 0.01f, 0.002f * i}, {-0.002f, 0.02f, 0.003f}}), 0.0015f)
                 .Paint(Lighter(fur, 0.2f))
                 .Turn(0, i * 90.0f, 0);
  }
  Piece& loose = clump.Attach({"Loose", wisps.With(Matte())}, {0, 0.012f, 0});
  loose.hidden = true;
  Piece& clean = clump.Attach({"Clean", Star(0.004f).Turn(90, 0, 0).Paint(kMilk).With(Glossy())}, {0, 0.002f, 0});
  clean.hidden = true;
  return clump;
}

// A flea that stands on the fur, its legs about the origin and its back along +y.
Piece Flea() {
  const Detail close(1);
  Piece flea("Flea");
  Shape body = Egg({0.0045f, 0.0035f, 0.006f}).Paint(kCocoa).At(0, 0.0045f, 0) +
               Ball(0.0028f).Paint(kCocoa).At(0, 0.0055f, -0.006f) +
               Ball(0.0011f).Paint(kMilk).At(0.0012f, 0.0068f, -0.0081f).Paired() +
               Ball(0.0005f).Paint(kInk).At(0.0012f, 0.0069f, -0.0091f).Paired();
  for (int i = -1; i <= 1; ++i) {
    body += Rod({0.003f, 0.003f, i * 0.003f}, {0.007f, 0, i * 0.004f}, 0.0006f).Paint(kCocoa).Paired();
  }
  flea.Attach({"Body", body.With(Glossy())}).apart = true;
  return flea;
}

// A ring of soft pink spots that shows where it itches, facing +y.
Piece ItchySpot() {
  const Detail close(1);
  Shape spots = Disc(0.0075f).Paint(Lighter(kRose, 0.3f));
  for (int i = 0; i < 6; ++i) {
    spots += Disc(0.0022f).Paint(kRose).At(0.009f * std::cos(i * kPi / 3), 0.0004f, 0.009f * std::sin(i * kPi / 3));
  }
  return {"Spot", spots.At(0, 0.0005f, 0).With(Matte())};
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "vet/holder", Holder);
  AddModel(book, "vet/tweezers", Tweezers);
  AddModel(book, "vet/sponge", Sponge);
  AddModel(book, "vet/brush", Brush);
  AddModel(book, "vet/spray", Spray);
  AddModel(book, "vet/syringe", Syringe);
  AddModel(book, "vet/band_aid", BandAid);
  AddController(book, Peeling(), BandAid);
  AddModel(book, "vet/bandage", Bandage);
  AddModel(book, "vet/bandage_roll", BandageRoll);
  AddModel(book, "vet/thorn", Thorn);
  AddModel(book, "vet/wound", Wound);
  AddModel(book, "vet/fur_clump", [] { return FurClump(0xF2E6E0); });
  AddModel(book, "vet/flea", Flea);
  AddModel(book, "vet/itchy_spot", ItchySpot);
});

}  // namespace
}  // namespace bawl::art::vet
