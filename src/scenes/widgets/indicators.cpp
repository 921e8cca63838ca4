/*
 * Composes gauges, counters, badges and the hint hand from pictures and labels. Most builders
 * return the part that changes later, such as a fill or a number, rather than the outer node.
 * Sizes given as shares follow the parent, while plain numbers stay fixed whatever its size.
 */
#include "scenes/widgets/indicators.h"

namespace bawl::widgets {
namespace {

// On a parent of 190 this point is 161.5 from the left and from the bottom, so a badge of 88
// reaches 15.5 past both edges.
const Vec2 kBadgeAnchor{0.85f, 0.85f};

}  // namespace

UiImage& Bar(Node& parent, std::string name, Tint tint, const Placement& place) {
  Node& track = Picture(parent, std::move(name), "bar_back", place).node();
  // The fill takes 60% of the track's height, from 22.5% to 82.5%. SliderBar counts on the 14 at
  // each end, so change them together.
  return Picture(track, "Fill", Tinted("bar", tint), Between({0, 0.225f}, {1, 0.825f}, {.left = 14, .right = 14}));
}

UiImage& RingGauge(Node& button, Color color) {
  // A positive share reaches past the button and a negative one stays inside. On a button of 250
  // the band is 285 wide and the fill 245.
  const auto around = [](float share) { return Between(Vec2(-share), Vec2(1 + share)); };
  Picture(button, "Band", "ring_back", around(0.07f));
  UiImage& fill = Picture(button, "Fill", "ring", around(-0.01f));
  fill.color = color;
  fill.fillMethod = UiImage::FillMethod::Radial;
  return fill;
}

Label& Counter(Node& parent, std::string name, const std::string& icon, const Placement& place) {
  Node& pill = Picture(parent, std::move(name), "capsule", place).node();
  // The icon's centre is 34 from the left end, so it spans -25 to 93 and the number starts clear
  // of it at 100.
  Picture(pill, "Icon", icon, At(kMiddleLeft, {34, 2}, 118));
  Label& number = Text(pill, "Amount", TextStyle::Number, Fill({100, 16, 30, 10}));
  // Without wrapping, a long number shrinks on its line instead of breaking in two.
  number.format.wrap = false;
  return number;
}

Label& CoinPill(Node& screen) { return Counter(screen, "Coins", "icon_coin", At(kTopRight, {-180, -90}, {290, 104})); }

Label& PriceTag(Node& cell) {
  Node& tag = Picture(cell, "Price", "capsule", At(kBottomCenter, {8, 14}, {156, 76})).node();
  Picture(tag, "Icon", "icon_coin", At(kMiddleLeft, {22, 2}, 74));
  Label& number = Text(tag, "Amount", TextStyle::Body, Fill({58, 12, 18, 8}));
  number.format.wrap = false;
  return number;
}

UiImage& Badge(Node& parent, const std::string& icon) {
  UiImage& dot = Picture(parent, "Badge", "badge", At(kBadgeAnchor, {0, 0}, 88));
  Picture(dot.node(), "Icon", icon, Fill(19));
  return Alive(dot, {.breathe = 0.08f, .period = 1.1f});
}

UiImage& NewBadge(Node& parent) {
  return Alive(Picture(parent, "New", "badge_new", At(kBadgeAnchor, {0, 0}, 100)),
               {.rock = 12, .breathe = 0.06f, .period = 1.6f});
}

UiImage& Glory(Node& parent, const Placement& place, Color color) {
  UiImage& rays = Picture(parent, "Glory", "rays", place);
  rays.color = color;
  return Alive(rays, {.spin = 20});
}

UiImage& Portrait(Node& parent, std::string name, const std::string& sprite, Tint tint, const Placement& place) {
  Node& frame = Picture(parent, std::move(name), Tinted("round", tint), place).node();
  // The picture takes 78% of the frame each way, and its centre sits 2% above the middle.
  return Picture(frame, "Icon", sprite, Between({0.11f, 0.13f}, {0.89f, 0.91f}));
}

HintHand& Hint(Node& parent, std::string name, const Placement& place, HintHand::Gesture gesture, Vec2 reach) {
  const Vec2 fingertip(0.33f, 0.93f);
  // The node stays inactive until the gesture, reach and both pictures are set, so the hint never
  // plays half built.
  Node& root = FadingGroup(parent, std::move(name), place).node().SetActive(false);
  HintHand& hint = root.Add<HintHand>();
  hint.gesture = gesture;
  hint.reach = reach;
  hint.ripple = Picture(root, "Ripple", "ring", At({0, 0}, 190));
  // Pivoting at the fingertip puts that point of the picture, about 59 from the left and 201 from
  // the bottom, on the middle of `place`.
  hint.hand = Picture(root, "Hand", "hint_hand", At({0, 0}, {180, 216}).PivotedAt(fingertip));
  root.SetActive(true);
  return hint;
}

}  // namespace bawl::widgets
