// The cake itself, and what is spread on it: the floors, their icing, and the cream that runs down them.
#include "art/cake/cake_form.h"

namespace bawl::art::cake {
namespace {

Piece Floors(const Rim& rim) {
  Piece body("Body");
  float height = 0;
  for (const auto& [name, scale] : {std::pair("Bottom", 1.0f), {"Middle", 0.75f}, {"Top", kTopScale}}) {
    // Each floor is built at full size and scaled as a piece. The heights come to 0, 0.34 and
    // 0.595, and TopPoint ends up at 0.765.
    body.Attach({name, Tier(rim)}, kUp * height).scale = Vec3(scale);
    height += kHeight * scale;
  }
  body.Child("TopPoint", kUp * height);
  return body;
}

Piece IcingCup(Hex color) {
  // 18 pleats over 72 columns, so four columns to a pleat. With fewer the pleats would blur or
  // vanish.
  const Shape cup = Surface(72, 2, [](float u, float v) {
    return Compass(-360 * u) * (0.2f + 0.07f * v) * (1 + 0.035f * std::cos(36 * kPi * u)) + kUp * 0.18f * v;
  });
  // Declared after the cup, whose columns are fixed, so it refines only the swirl.
  const Detail close(2);
  return {"Body", cup.Paint(kCream) + Swirl(0.32f, color).Scale(1, 0.85f, 1).At(0, 0.15f, 0)};
}

// A sheet over the top whose hem hangs in tongues of uneven length, the longest ending in a drop.
Shape Cream(const Rim& rim, Hex color, bool sprinkled) {
  constexpr int kDrips = 18;
  constexpr float kThickness = 0.014f;
  // Nine lengths for 18 drips, so the pattern runs exactly twice. At u = 1 the hem asks for drip
  // 18, which has the length of drip 0, and the seam closes. Keep kDrips a multiple of the number
  // of lengths.
  static constexpr float kLengths[] = {0.12f, 0.045f, 0.085f, 0.15f, 0.05f, 0.1f, 0.065f, 0.135f, 0.04f};
  const auto length = [](int drip) { return kLengths[drip % std::size(kLengths)]; };
  const float shoulder = kHeight - kShoulder;

  Outline sheet;
  // Follows the shoulder of Tier, but with the thickness added to its radius, so the sheet lies
  // evenly 0.014 above the sponge.
  for (float angle : {90, 60, 30, 0})
    sheet.push_back(Vec2(-kShoulder, shoulder) + Clock(angle) * (kShoulder + kThickness));
  sheet.push_back({-kShoulder - 0.02f, kHeight + kThickness});
  const Shape hem = Surface(kDrips * 6, 3, [&](float u, float v) {
    // This is 1 at each drip and 0 halfway between two. Rounding changes to the next length just
    // where it is 0, so the hem does not jump. At drip 0 it hangs 0.082, and between drips 0.022.
    const float nearDrip = std::pow(std::abs(std::cos(kPi * u * kDrips)), 3.0f);
    const float hang = 0.022f + 0.5f * length(static_cast<int>(std::round(u * kDrips))) * nearDrip;
    // Runs from straight down at v = 0 to straight out at v = 1. The lower edge ends 0.006 inside
    // the sponge, which hides it.
    const Vec2 curl = Clock(180 - 90 * v);
    // It starts a little under the sheet, so that no crack shows between them.
    const float tuck = std::pow(v, 8.0f);
    return rim.At(u, (kThickness + 0.006f) * curl.x - 0.006f - 0.002f * tuck, shoulder + hang * curl.y + 0.01f * tuck);
  });
  // Lined scales its count by the size of the rim. The drips meet the tongues of the hem because
  // every rim in Rims() has size 1, which keeps all 18.
  const Shape drips = rim.Lined(kDrips, [&](int drip) {
    const float tip = -length(drip);
    // The points must rise from the bottom up. For that tip / 2 has to stay below -0.012, so a
    // length must be over 0.024; the shortest is 0.04.
    const Outline drop{{0, tip - 0.032f},
                       {0.018f, tip - 0.027f},
                       {0.03f, tip - 0.012f},
                       {0.031f, tip + 0.005f},
                       {0.024f, tip / 2},
                       {0.034f, -0.012f},
                       {0, 0}};
    // Flattened from front to back, so that a drop clings to the side and doesn't stand out like a
    // bead.
    return Lathe(drop, 0, 6).Scale(1.05f, 1, 0.62f).At(0, shoulder, -0.004f);
  });
  const Shape cream = (rim.Band(sheet, true) + hem + drips).Paint(color).With(Glossy());
  if (!sprinkled) return cream;

  return cream + rim.Lined(54, [](int i) {
    const Shape strand = Lathe({{0, -0.026f}, {0.008f, -0.018f}, {0.008f, 0.018f}, {0, 0.026f}}, 0, 4)
                             .Turn(0, 0, 90)
                             .Paint(kAccents[i % 6])
                             .Turn(0, i * 67.0f, 0);
    // The index steps through five rows in the order 0, 3, 1, 4, 2, from 0.04 to 0.116 inside the
    // edge. With the uneven turns this looks scattered, yet each bake gives the same result.
    return strand.At(0, kHeight + kThickness, -0.04f - 0.019f * (i * 3 % 5));
  });
}

const Recipes kRecipes([](Cookbook& book) {
  for (const Rim& rim : Rims()) {
    // Holding the rim by reference is fine, as Rims() returns a list that lives as long as the
    // program.
    AddPiece(book, "Floors" + rim.name, [&rim] { return Floors(rim); }, {.pitch = 44});
  }

  // The game paints with the same colours: see cake_pieces.cpp. The white one is tinted, to be carried on the finger.
  const std::pair<const char*, Hex> icings[] = {{"Pink", 0xFF9FC0},  {"Lemon", 0xFFE06E}, {"Mint", 0x8FE3C6},
                                                {"Sky", 0x92D6FA},   {"Lilac", 0xC4A8F5}, {"Peach", 0xFFAC88},
                                                {"Cocoa", 0xA86A46}, {"Snow", 0xFFF8F0}};
  for (const auto& [name, color] : icings) {
    AddPiece(book, std::string("Icing") + name, std::bind_front(IcingCup, color), {.pitch = 12});
  }
  AddPiece(book, "Dollop", [] { return Piece("Body", Swirl(0.3f, 0xFFFFFF)); }, {.pitch = 12});

  const std::tuple<const char*, Hex, bool> creams[] = {{"Chocolate", kChocolate, false},
                                                       {"Vanilla", 0xFFFCF4, true},
                                                       {"Strawberry", 0xFF6F9C, false},
                                                       {"Caramel", 0xE8983C, false},
                                                       {"Blueberry", 0x9470DE, true}};
  for (const auto& [name, color, sprinkled] : creams) {
    const auto cream = [=] { return ForEveryRim([=](const Rim& rim) { return Cream(rim, color, sprinkled); }); };
    // The floor in the picture is a hair smaller than the cream's own, which leaves a little more
    // room between sponge and cream.
    AddPiece(book, std::string("Cream") + name, cream, {.onFloorOfScale = 0.99f});
  }
});

}  // namespace
}  // namespace bawl::art::cake
