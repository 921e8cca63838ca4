// What decorates the cake: rings round a floor, sugar figures for its sides, toppings and candles.
#include "art/cake/cake_form.h"
#include "art/cast/motifs.h"

namespace bawl::art::cake {
namespace {

Shape Strawberry() {
  // The girth is zero at both ends and reaches 0.062 where v^0.62 is a half, at v of about 0.33,
  // so the berry is broad low down and tapers upwards. The factor 0.999 below stops just short of
  // v = 1, where rounding in the sine could make the radius slightly negative.
  const auto girth = [](float v) { return 0.062f * std::sin(kPi * std::pow(v, 0.62f)); };
  Shape berry =
      Surface(10, 7, [&](float u, float v) { return Compass(-360 * u) * girth(v * 0.999f) + kUp * 0.14f * v; });
  berry = berry.Fade(0xFF6A70, kBerry).With(Glossy());
  const Shape seed = Lathe({{0, -0.008f}, {0.0065f, 0}, {0, 0.008f}}, 0, 4).Paint(kCream);
  // Seeds run from v = 0.25 up to 0.835. Steps of 137.5 degrees, the golden angle, keep them from
  // lining up in columns, and 0.97 of the girth sets each a little into the skin.
  for (int i = 0; i < 14; ++i) {
    const float v = 0.25f + 0.045f * i;
    berry += seed.At(Compass(i * 137.5f) * girth(v) * 0.97f + kUp * 0.14f * v);
  }
  // Declared only now, so that it governs the star and not the body or seeds already built.
  const Detail tiny(0.3f);
  return berry + Star(0.075f).Scale(1, 1, 0.5f).Turn(90, 0, 0).Paint(kPine).At(0, 0.012f, 0);
}

Shape Cherry() {
  return Egg({0.045f, 0.041f, 0.045f}).Paint(0xE0204A).With(Glossy()).Grounded() +
         Tube(Curve({{0, 0.07f, 0}, {0.006f, 0.11f, 0.004f}, {0.028f, 0.14f, 0.012f}}, 2), 0.005f).Paint(kPine);
}

Shape Macaron(Hex color) {
  // Raised by 0.01 before its copy is turned over, which leaves a gap of 0.02 between the halves
  // for the filling.
  const Shape shell = Dome(0.066f, 0.03f).At(0, 0.01f, 0) + Ring(0.058f, 0.009f).At(0, 0.012f, 0);
  const Shape macaron = (shell + shell.Turn(180, 0, 0)).Paint(color) + Egg({0.06f, 0.016f, 0.06f}).Paint(kMilk);
  return macaron.Turn(62, 35, 0).At(0, 0.058f, 0);
}

Shape Blueberries() {
  const Shape berry = Ball(0.028f).Paint(0x5F66CC).With(Glossy()) + Ring(0.008f, 0.004f).Paint(kNavy).At(0, 0.027f, 0);
  // The lower centres lie 0.03 from the axis, hence 0.052 apart, which is less than two radii of
  // 0.028, so the three press together under the fourth.
  return berry.At(0, 0.026f, 0.03f).Around(3) + berry.At(0, 0.066f, 0) +
         Leaf(0.09f, 0.05f).Paint(kLeaf).Turn(55, 40, 0).At(0, 0.03f, 0);
}

Shape Wafer() {
  const Shape roll = Tube(Curve({{0, 0, 0}, {0, 0.12f, 0}, {0, 0.24f, 0}}, 8), 0.021f).Paint(0xF6CF92);
  return roll.PaintWhere(clay::Stripes(glm::normalize(Vec3(0.5f, 1, 0)), 0.026f), kChocolate).Turn(22, 0, 0);
}

// Toppings stand round the edge of the top floor, each kind in places of its own, and leave the middle to the candle.
Piece Topping(int count, float firstAngle, float radius, const std::function<Shape(int)>& make) {
  Shape all;
  // Each is a couple of centimetres across, and keeps its outline with half its triangles.
  for (int i = 0; i < count; ++i) {
    const Shape one = make(i);
    // The move outwards comes before the turn, which then carries the piece round the middle; the
    // other way about, all would stand on one spot. Four pieces from 45 degrees stand at 45, 135,
    // 225 and 315.
    all +=
        one.Simplified(std::ssize(one.triangles) / 2).At(0, 0.005f, radius).Turn(0, firstAngle + 360.0f * i / count, 0);
  }
  return {"Body", all};
}

void AddToppings(Cookbook& book) {
  // The kinds at radius 0.19 to 0.2 start at 0, 22, 45 and 68 degrees and repeat every 90, so
  // different kinds stay at least 22 degrees apart. The wafers stand further in, at 0.11.
  const std::pair<const char*, Piece (*)()> toppings[] = {
      {"Strawberries", [] { return Topping(4, 45, 0.19f, [](int) { return Strawberry().Turn(10, 0, 0); }); }},
      {"Cherries",
       [] {
         return Topping(4, 0, 0.2f, [](int) { return Swirl(0.07f, kMilk) + Cherry().Scale(0.85f).At(0, 0.06f, 0); });
       }},
      {"Macarons", [] { return Topping(4, 22, 0.2f, [](int i) { return Macaron(kAccents[i]); }); }},
      {"Blueberries", [] { return Topping(4, 68, 0.2f, [](int) { return Blueberries(); }); }},
      {"Wafers", [] { return Topping(3, 0, 0.11f, [](int) { return Wafer(); }); }}};
  for (const auto& [name, model] : toppings) {
    AddPiece(book, std::string("Topping") + name, model, {.pitch = 26, .onFloorOfScale = kTopScale, .onTop = true});
  }
}

Shape Ribbon(const Rim& rim) {
  const Shape band =
      rim.Band({{-0.006f, 0.008f}, {0.004f, 0.014f}, {0.004f, 0.05f}, {0.004f, 0.094f}, {-0.006f, 0.1f}});
  const Shape bows = rim.Lined(4, [](int) { return Bow(0.11f).At(0, 0.07f, 0.025f); });
  return (band + bows).Paint(kRose).With(Glossy());
}

void AddRings(Cookbook& book) {
  // A bead is a few millimetres across on the screen, and keeps its outline with half its triangles.
  const auto beads = [](int count, Shape (*make)(int)) {
    // Count and make are captured by copy, because the returned function outlives this call.
    return [=](const Rim& rim) {
      return rim.Lined(count, [make](int i) {
        const Shape bead = make(i);
        return bead.Simplified(std::ssize(bead.triangles) / 2);
      });
    };
  };
  const std::pair<const char*, std::function<Shape(const Rim&)>> rings[] = {
      {"Swirls", beads(26, [](int) { return Swirl(0.078f, kMilk).Turn(24, 0, 0).At(0, 0.004f, 0.006f); })},
      {"Sweets",
       beads(42, [](int i) { return Ball(0.043f).Paint(kAccents[i % 6]).With(Glossy()).At(0, 0.04f, 0.018f); })},
      {"Berries", beads(20, [](int i) { return (i % 2 ? Swirl(0.07f, kMilk) : Strawberry()).At(0, 0, 0.035f); })},
      {"Ribbon", Ribbon},
      {"Daisies",
       beads(18, [](int i) { return Flower(0.072f, i % 2 ? kMilk : kPink).Turn(15, 180, 0).At(0, 0.07f, 0.02f); })}};
  for (const auto& [name, make] : rings) {
    // Holds its own copy of make, as the table is gone once AddRings returns.
    const auto ring = [make] {
      const Detail many(0.7f);
      Piece body = ForEveryRim(make);
      body.Attach({SampleRim().name, make(SampleRim()).Turn(0, 90, 0)}).hidden = true;
      return body;
    };
    AddPiece(book, std::string("Ring") + name, ring, {.pitch = 34});
  }
}

void AddFigures(Cookbook& book) {
  const std::tuple<const char*, Motif, Hex> figures[] = {
      {"Star", Motif::Star, kGold},     {"Heart", Motif::Heart, kRed},     {"Butterfly", Motif::Butterfly, kPlum},
      {"Flower", Motif::Flower, kRose}, {"Rainbow", Motif::Rainbow, kSky}, {"Cloud", Motif::Cloud, kIce},
      {"Bow", Motif::Bow, kTeal}};
  for (const auto& [name, motif, color] : figures) {
    const auto figure = [=] {
      const Detail close(1.3f);
      return Piece("Body", Emblem(motif, 0.085f, color).At(0, 0, 0.036f));
    };
    AddPiece(book, std::string("Figure") + name, figure, {.pitch = 4, .yaw = 174});
  }
}

// `wick` is the height at which the wax ends.
Piece Candle(const Shape& wax, float wick) {
  // The wick starts 0.02 inside the wax and ends 0.025 above it. The fire sits 0.012 above the
  // wax, so the wick's tip is inside the flame.
  Piece body("Body", wax + Flower(0.07f, kMilk, kMilk, 7).Turn(90, 0, 0).At(0, 0.015f, 0) +
                         Rod(kUp * (wick - 0.02f), kUp * (wick + 0.025f), 0.006f).Paint(kInk));
  const Detail close(1.5f);
  const Shape drop = Lathe({{0, 0}, {0.04f, 0.005f}, {0.046f, 0.055f}, {0.014f, 0.11f}, {0, 0.16f}});
  const Shape flame = drop.Fade(0xFFB02E, 0xFF7A3C) + drop.Scale(0.6f).Fade(0xFFFDE0, 0xFFE45C).At(0, 0.012f, 0.016f) +
                      drop.Scale(0.6f).Fade(0xFFFDE0, 0xFFE45C).At(0, 0.012f, -0.016f);
  // The flicker clip in AddCandles finds this piece by the name "Flame", so the two names must
  // change together.
  Piece& fire = body.Child("Fire", kUp * (wick + 0.012f)).Attach({"Flame", flame.With(Glowing())});
  fire.apart = true;
  fire.castsShadows = false;
  return body;
}

Piece Twisted(Hex first, Hex second) {
  const Shape strand = Tube(Spiral(0.014f, 0.014f, 0.28f, 2), 0.021f);
  return Candle((strand.Paint(first) + strand.Turn(0, 180, 0).Paint(second)).With(Glossy()), 0.295f);
}

// The caller gives the wick height to suit the figure: a star of 0.125 centred at 0.21 reaches
// about 0.335, and its wick of 0.315 runs from 0.295 to 0.34. Resizing a figure means choosing its
// wick again.
Piece Figured(const Shape& figure, Hex stem, float wick) {
  return Candle(Cylinder(0.016f, 0.18f).Paint(stem) + figure.With(Glossy()).At(0, 0.21f, 0), wick);
}

void AddCandles(Cookbook& book) {
  const std::pair<const char*, Piece (*)()> candles[] = {
      {"Candy", [] { return Twisted(kRose, kMilk); }},
      {"Star", [] { return Figured(Star(0.125f).Paint(kGold), kSky, 0.315f); }},
      {"Heart", [] { return Figured(Heart(0.11f).Paint(kRed), kMilk, 0.28f); }},
      {"Daisy", [] { return Figured(Flower(0.11f, kLilac), kLeaf, 0.31f); }},
      {"Sky", [] { return Twisted(kBlue, kYellow); }}};
  for (const auto& [name, model] : candles) AddPiece(book, std::string("Candle") + name, model, {.pitch = 10});

  // The sways last 0.6, 0.4, 0.3 and 0.24 seconds, which fit 2, 3, 4 and 5 times into 1.2, so the
  // loop closes without a jump. A new duration or period must keep to whole numbers.
  Clip flicker("Flicker", 1.2f);
  flicker.Loop().Turn("Flame", Sway({0, 0, 8}, 0.6f)).Turn("Flame", Sway({4, 0, 5}, 0.4f, 0.3f));
  flicker.Swell("Flame", Sway({-0.07f, 0.14f, -0.07f}, 0.3f)).Swell("Flame", Sway({0, 0.08f, 0}, 0.24f));
  // A candle without wax serves as the rig: it comes from the same function as the real ones, so
  // its pieces have the same names and nesting.
  AddController(book, Controller("CakeCandle").State(flicker), [] { return Candle({}, 0); });
}

const Recipes kRecipes([](Cookbook& book) {
  AddRings(book);
  AddFigures(book);
  AddToppings(book);
  AddCandles(book);
});

}  // namespace
}  // namespace bawl::art::cake
