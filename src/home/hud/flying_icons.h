// The house's way of sending reward icons into a bar: along a curve, at once.
#pragma once

#include "app/common/panel_show_resources.h"
#include "app/shell/menu_director.h"

namespace bawl {

// Where happiness starts that comes from no bar. Places are in pixels.
inline Vec3 ScreenCenter() { return MenuDirector::instance->panelShowResources->Origin(); }

// Where tears start: under their bar, clear of the doll's face, since a bath or a sleep sends them by the dozen.
inline Vec3 Beneath(const Node& bar) {
  return {bar.Position().x, std::lerp(bar.Position().y, ScreenCenter().y, 0.3f), 0};
}

inline void FlyIcons(Structs::ResourcesAnimated kind, int amount, Vec3 from, Node& to,
                     std::function<void()> onLastArrived) {
  MenuDirector::instance->panelShowResources->ShowResources(kind, Structs::ResourcesAnimation::Curve, amount, from, to,
                                                            std::move(onLastArrived), nullptr, nullptr, true, 0);
}

// The same, each icon showing `look`.
inline void FlyIcons(SpritePtr look, Structs::ResourcesAnimated kind, int amount, Vec3 from, Node& to,
                     std::function<void()> onLastArrived) {
  MenuDirector::instance->panelShowResources->ShowResourcesLooking(std::move(look), kind, amount, from, to,
                                                                   std::move(onLastArrived));
}

}  // namespace bawl
