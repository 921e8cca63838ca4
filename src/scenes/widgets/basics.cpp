/*
 * Makes the basic widgets that the other builders are composed of. Group adds a named child with a
 * placed UiRect; the picture and text builders put their component on such a node and return a
 * reference to it, so callers can adjust it afterwards. The nodes belong to the tree, not to the
 * caller.
 */
#include "scenes/widgets/basics.h"

#include "core/enum_names.h"
#include "core/ui/layout/fitters.h"
#include "core/ui/skin/flexible_ui_text.h"

namespace bawl::widgets {

// The sprite name comes from the enumerator's own name, so renaming a Tint also changes which
// sprites are loaded.
std::string Tinted(std::string_view family, Tint tint) {
  return std::string(family) + "_" + utf8::ToLower(ToString(tint));
}

Node& Group(Node& parent, std::string name, const Placement& place) {
  return parent.AddChild(std::move(name)).Add<UiRect>().Place(place).node();
}

CanvasGroup& FadingGroup(Node& parent, std::string name, const Placement& place) {
  return Group(parent, std::move(name), place).Add<CanvasGroup>();
}

UiImage& Picture(Node& parent, std::string name, const std::string& sprite, const Placement& place) {
  UiImage& image = Group(parent, std::move(name), place).Add<UiImage>();
  // An empty name means no sprite and skips the load.
  image.SetSprite(sprite.empty() ? nullptr : image.resources().Load<Sprite>(sprite));
  image.preserveAspect = true;
  return image;
}

UiImage& Plain(Node& parent, std::string name, Color color, const Placement& place) {
  UiImage& image = Group(parent, std::move(name), place).Add<UiImage>();
  image.color = color;
  return image;
}

UiImage& Backdrop(Node& parent, std::string name, const std::string& sprite) {
  // The placement is left at its default because the fitter sets the size. For example, a 4:3
  // picture over a 1600 x 900 parent becomes 1600 x 1200 and loses 150 at top and bottom.
  UiImage& image = Picture(parent, std::move(name), sprite, {});
  image.catchesTouches = image.opaque = true;
  image.node().Add<AspectFitter>(AspectFitter::Mode::EnvelopeParent);
  image.node().Add<MatchApectRatioFitterToUIImage>();
  return image;
}

Label& Text(Node& parent, std::string name, TextStyle style, const Placement& place) {
  Label& label = Group(parent, std::move(name), place).Add<Label>();
  auto& skin = label.node().Add<UITools::FlexibleUIText>();
  // The style is chosen by its enumerator's name, and must be set before Skin() applies it.
  skin.textType.enumSelected = ToString(style);
  skin.changeMaxSize = true;
  skin.Skin();
  return label;
}

Label& Words(Node& parent, const std::string& term, TextStyle style, const Placement& place) {
  Label& label = Text(parent, term, style, place);
  label.SetTerm(term);
  return label;
}

}  // namespace bawl::widgets
