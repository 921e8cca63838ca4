// Things that tell without being touched: gauges, counters, badges and the hint hand.
#pragma once

#include "core/ui/hint_hand.h"
#include "scenes/widgets/basics.h"

namespace bawl::widgets {

// A track about 80 high, in pink, yellow, green, blue or purple. Answers its fill, which is the child "Fill".
UiImage& Bar(Node& parent, std::string name, Tint tint, const Placement& place);
// A gauge in a white band around a round button. Answers its fill, which runs clockwise from the top.
UiImage& RingGauge(Node& button, Color color);

// A pill with a big picture at its left end, about 290 x 104. Answers its number; the picture is its child "Icon".
Label& Counter(Node& parent, std::string name, const std::string& icon, const Placement& place);
// The counter of coins, "Coins", in the top right corner of the screen.
Label& CoinPill(Node& screen);
// A coin and a number, "Price", on the bottom edge of a cell. Answers the number.
Label& PriceTag(Node& cell);

// A red dot with a sign or picture in it, "Badge", pulsing on the parent's top right corner.
UiImage& Badge(Node& parent, const std::string& icon = "icon_alert");
// The rosette that marks something new, "New", in the same place.
UiImage& NewBadge(Node& parent);
// Rays that turn behind a prize.
UiImage& Glory(Node& parent, const Placement& place, Color color = Rgb(0xFFD54F));
// A doll's or a pet's picture in a round frame. Answers the picture, the child "Icon".
UiImage& Portrait(Node& parent, std::string name, const std::string& sprite, Tint tint, const Placement& place);

// The hand, with its fingertip at the middle of `place`. It plays while its node is active, and that node has a
// CanvasGroup to fade it by.
HintHand& Hint(Node& parent, std::string name, const Placement& place,
               HintHand::Gesture gesture = HintHand::Gesture::Tap, Vec2 reach = {0, 0});

}  // namespace bawl::widgets
