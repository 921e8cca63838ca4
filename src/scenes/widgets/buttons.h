// Everything that answers a finger. Buttons squash and click; the picture on one is its child "Icon".
#pragma once

#include "core/ui/skin/flexible_ui_button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "scenes/widgets/basics.h"

namespace bawl::widgets {

using UITools::FlexibleUIButton;

// Sizes, shadow included. Small is for grown-ups and for closing things.
inline constexpr float kSmallButton = 144;
inline constexpr float kButton = 190;
inline constexpr float kBigButton = 250;
inline const Vec2 kWideButton{480, 156};

FlexibleUIButton& RoundButton(Node& parent, std::string name, const std::string& icon, Tint tint,
                              const Placement& place);
// A rounded square: a cell of a list. With no icon it has an empty one, to be filled later.
FlexibleUIButton& TileButton(Node& parent, std::string name, const std::string& icon, Tint tint,
                             const Placement& place);
// An icon and a caption; either may be empty. CaptionOf answers the caption, to be changed later.
FlexibleUIButton& WideButton(Node& parent, std::string name, const std::string& icon, const std::string& term,
                             Tint tint, const Placement& place);
Label& CaptionOf(FlexibleUIButton& button);
// A bare picture, or with no sprite a bare area, that acts as a button.
FlexibleUIButton& PictureButton(Node& parent, std::string name, const std::string& sprite, const Placement& place);
// "Close", on the top right corner of a dialog.
FlexibleUIButton& CloseButton(Node& window);
// "Back", in the top left corner of the screen.
FlexibleUIButton& BackButton(Node& screen, const std::string& icon = "icon_back");

// Calls a method of `owner`, or a function, on every click while the owner lives.
template <class Handler>
FlexibleUIButton& OnClick(FlexibleUIButton& button, Component& owner, Handler handler) {
  owner.Listen(button.onClick, std::move(handler));
  return button;
}

// The tick starts hidden; showing it is up to whoever listens to the toggle.
struct CheckBoxParts {
  Toggle& toggle;
  UiImage& tick;
};
// A box with a caption to its right; all of it can be touched.
CheckBoxParts CheckBox(Node& parent, std::string name, const std::string& term, const Placement& place);
// A round button that is ticked while it is on.
CheckBoxParts RoundSwitch(Node& parent, std::string name, const std::string& icon, Tint tint, const Placement& place);

InputField& TextField(Node& parent, std::string name, const std::string& placeholderTerm, const Placement& place);
// About 110 high, for the finger; the track is thinner.
Slider& SliderBar(Node& parent, std::string name, const Placement& place);

// Fills a node as the template FlexibleUIButton::kTemplate.
void PlainButtonTemplate(Node& root);

}  // namespace bawl::widgets
