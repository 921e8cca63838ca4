// Groups, pictures and text.
#pragma once

#include <string>

#include "core/ui/idle_motion.h"
#include "core/ui/pop_in.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace bawl::widgets {

// Green goes on, red closes, yellow costs or earns, and grey cannot be had.
enum class Tint { Pink, Red, Orange, Yellow, Green, Blue, Purple, Cream, Grey };

// Title and Caption are white with an outline and read over anything; the rest are for a light ground.
enum class TextStyle { Title, Heading, Body, Note, Caption, Number };

// The name of one of a family of sprites: "tile" and Pink give "tile_pink".
std::string Tinted(std::string_view family, Tint tint);

Node& Group(Node& parent, std::string name, const Placement& place = Fill());
// The same, with an alpha of its own.
CanvasGroup& FadingGroup(Node& parent, std::string name, const Placement& place = Fill());

// It keeps its proportions, unless it is sliced like "card", "well", "rounded", "capsule" or "tile_pink". With no
// sprite it is blank until it is given one.
UiImage& Picture(Node& parent, std::string name, const std::string& sprite, const Placement& place = Fill());
UiImage& Plain(Node& parent, std::string name, Color color, const Placement& place = Fill());
// An opaque picture that covers its parent, losing its edges where it must, and stops touches.
UiImage& Backdrop(Node& parent, std::string name, const std::string& sprite);

// An empty label; its text shrinks to fit.
Label& Text(Node& parent, std::string name, TextStyle style, const Placement& place = Fill());
// A label that shows a term, and is named after it.
Label& Words(Node& parent, const std::string& term, TextStyle style, const Placement& place = Fill());

// Sets a widget bobbing, rocking, breathing or turning: Alive(star, {.rock = 8}).
template <class Widget>
Widget& Alive(Widget& widget, const IdleMotion::Style& motion) {
  widget.node().template Add<IdleMotion>(motion);
  return widget;
}

// Makes a widget spring up whenever it appears. A button's own scale belongs to its squash: pop a group around it.
template <class Widget>
Widget& Popping(Widget& widget, float delay = 0) {
  widget.node().template Add<PopIn>(0.0f, delay);
  return widget;
}

// Starts a widget out inactive.
template <class Widget>
Widget& Hidden(Widget& widget) {
  widget.node().SetActive(false);
  return widget;
}

}  // namespace bawl::widgets
