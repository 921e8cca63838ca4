/*
 * Builds buttons, switches, a text field and a slider out of the basic widgets. The round, tile
 * and wide buttons go through SkinnedButton, which makes a blank PictureButton and lets the skin
 * dress it. Switches add a Toggle to such a button's node, or to a bare one, and return it with
 * its tick. Handlers are left to the caller.
 */
#include "scenes/widgets/buttons.h"

#include "core/enum_names.h"
#include "core/ui/skin/flexible_ui_text.h"
#include "scenes/widgets/indicators.h"

namespace bawl::widgets {
namespace {

FlexibleUIButton& SkinnedButton(Node& parent, std::string name, const char* shape, Tint tint, const Placement& place) {
  FlexibleUIButton& button = PictureButton(parent, std::move(name), "", place);
  // Shape and tint join into the skin's key, so "Round" and Pink give "RoundPink". Unlike in
  // Tinted, the case is kept. Skin() must follow, since the button was made without a sprite.
  button.buttonType.enumSelected = shape + ToString(tint);
  button.Skin();
  return button;
}

// The middle of the parent, less a margin that is a share of its size.
Placement Inset(float share) { return Between(Vec2(share), Vec2(1 - share), {.bottom = 3, .top = -3}); }

// Gives a button a toggle, and a box at `place` for its tick.
CheckBoxParts MakeSwitch(FlexibleUIButton& button, Tint tint, const Placement& place) {
  // `place` must carry a size of its own, because the tick below reuses it; a stretched placement
  // would not do.
  Node& box = Picture(button.node(), "Box", Tinted("tile", tint), place).node();
  Picture(box, "Well", "rounded", Inset(0.26f)).borderScale = 0.3f;
  // The tick is as big as the box and slightly off its centre, so it sticks out at the top right.
  // It is hidden before PopIn is added, and springs up when it is shown.
  return {button.node().Add<Toggle>(), Popping(Hidden(Picture(box, "Tick", "tick", At({10, 12}, place.size))))};
}

}  // namespace

FlexibleUIButton& PictureButton(Node& parent, std::string name, const std::string& sprite, const Placement& place) {
  return Picture(parent, std::move(name), sprite, place).node().Add<FlexibleUIButton>();
}

FlexibleUIButton& RoundButton(Node& parent, std::string name, const std::string& icon, Tint tint,
                              const Placement& place) {
  FlexibleUIButton& button = SkinnedButton(parent, std::move(name), "Round", tint, place);
  // An inset of 0.215 leaves the icon 57% of each side, about 108 on a button of 190. The margins
  // of 3 and -3 lift it by 3 without resizing it.
  Picture(button.node(), "Icon", icon, Inset(0.215f));
  return button;
}

FlexibleUIButton& TileButton(Node& parent, std::string name, const std::string& icon, Tint tint,
                             const Placement& place) {
  FlexibleUIButton& button = SkinnedButton(parent, std::move(name), "Tile", tint, place);
  Picture(button.node(), "Icon", icon, Inset(0.15f));
  return button;
}

FlexibleUIButton& WideButton(Node& parent, std::string name, const std::string& icon, const std::string& term,
                             Tint tint, const Placement& place) {
  constexpr float kIcon = 88, kRim = 44;
  FlexibleUIButton& button = SkinnedButton(parent, std::move(name), "Pill", tint, place);
  if (!icon.empty()) Picture(button.node(), "Icon", icon, At(kMiddleLeft, {kRim + kIcon / 2 - 6, 6}, kIcon));
  // With an icon the caption starts at 44 + 88 = 132, otherwise at the rim, 44. A button 480 wide
  // thus gives its caption 304 or 392.
  const float left = icon.empty() ? kRim : kRim + kIcon;
  Label& caption = Text(button.node(), "Caption", TextStyle::Caption, Fill({left, 34, kRim, 20}));
  if (!term.empty()) caption.SetTerm(term);
  // CaptionOf depends on this link, so the caption is made even when the term is empty.
  button.buttonText = caption.node().Require<UITools::FlexibleUIText>();
  return button;
}

// Pass only a button whose buttonText is set, as WideButton does; it is dereferenced unchecked.
Label& CaptionOf(FlexibleUIButton& button) { return *button.buttonText->textLabel; }

FlexibleUIButton& CloseButton(Node& window) {
  // The centre is 52 inside the corner and half the size is 80, so the button reaches 28 beyond
  // the window.
  FlexibleUIButton& button = RoundButton(window, "Close", "icon_close", Tint::Red, At(kTopRight, {-52, -52}, 160));
  button.soundTapType = UITools::SoundTapType::UIBack;
  return button;
}

FlexibleUIButton& BackButton(Node& screen, const std::string& icon) {
  FlexibleUIButton& button = RoundButton(screen, "Back", icon, Tint::Pink, At(kTopLeft, {118, -114}, kButton));
  button.soundTapType = UITools::SoundTapType::UIBack;
  return button;
}

CheckBoxParts CheckBox(Node& parent, std::string name, const std::string& term, const Placement& place) {
  FlexibleUIButton& row = PictureButton(parent, std::move(name), "", place);
  row.pressed = {0.96f, 0.96f, 1};
  // The box takes up the first 132 of the row, which leaves a gap of 16 before the caption.
  Words(row.node(), term, TextStyle::Body, Fill({.left = 148})).format.alignment = kMiddleLeft;
  return MakeSwitch(row, Tint::Blue, At(kMiddleLeft, {66, 0}, 132));
}

CheckBoxParts RoundSwitch(Node& parent, std::string name, const std::string& icon, Tint tint, const Placement& place) {
  FlexibleUIButton& button = RoundButton(parent, std::move(name), icon, tint, place);
  // The box hangs over the button's corner, 38 past the right edge and 14 below the bottom.
  return MakeSwitch(button, tint, At(kBottomRight, {-24, 48}, 124));
}

InputField& TextField(Node& parent, std::string name, const std::string& placeholderTerm, const Placement& place) {
  Node& box = Picture(parent, std::move(name), "well", place).node();
  // The hint and the typed text share this placement, so typing starts exactly where the hint
  // stood.
  const Placement inside = Fill({34, 14, 34, 18});
  Label& hint = Words(box, placeholderTerm, TextStyle::Body, inside);
  Label& typed = Text(box, "Text", TextStyle::Body, inside);
  hint.color.a = 0.5f;
  hint.format.alignment = typed.format.alignment = kMiddleLeft;
  InputField& field = box.Add<InputField>();
  field.label = typed;
  field.placeholder = hint.node();
  return field;
}

Slider& SliderBar(Node& parent, std::string name, const Placement& place) {
  Node& area = Group(parent, std::move(name), place);
  // Negative insets widen the track by 14 at each end, which cancels the 14 that Bar takes off its
  // fill. The fill then spans exactly the width of `area`, along which the knob travels. The 32
  // above and below make the track 64 high.
  UiImage& fill = Bar(area, "Track", Tint::Pink, Between(kMiddleLeft, kMiddleRight, {-14, -32, -14, -32}));
  UiImage& knob = Picture(area, "Knob", "round_yellow", At(kMiddleLeft, {0, 0}, 100));
  Slider& slider = area.Add<Slider>();
  slider.fill = fill;
  slider.handle = knob.rect();
  return slider;
}

void PlainButtonTemplate(Node& root) {
  // The node comes from outside, so its own rect is placed instead of a new child's.
  UiRect::Of(root).Place(At({0, 0}, kButton));
  root.Add<UiImage>().SetSprite("rounded");
  root.Add<CanvasGroup>();
  root.Add<FlexibleUIButton>();
}

}  // namespace bawl::widgets
