// The vocabulary in which every panel is written:
//
//   void Greeting(Node& root) {
//     auto& panel = MakePanel<PanelGreeting>(root);
//     Node& window = Dialog(root, {1000, 700}, "GreetingTitle");
//     Words(window, "GreetingText", TextStyle::Body, At({0, 60}, {800, 240}));
//     OnClick(RoundButton(window, "Go", "icon_play", Tint::Green, At({0, -180}, kButton)), panel, &PanelGreeting::Go);
//     OnClick(CloseButton(window), panel, [&panel] { panel.Hide(); });
//   }
//
// Each function adds a named child and answers the part that behaviour works with. Every screen shows at least
// 1680 x 1080 units and at most 2400 x 1440: keep to the middle 1680 x 1080, or anchor to an edge.
#pragma once

#include "scenes/widgets/basics.h"
#include "scenes/widgets/buttons.h"
#include "scenes/widgets/indicators.h"
#include "scenes/widgets/lists.h"
#include "scenes/widgets/panels.h"
