/*
 * Shifts a container's anchors by the notch sizes, as shares of the screen. WhenWoken() keeps the
 * designed anchors, and each later change of orientation or resolution is worked out from those,
 * so shifts never add up. ChangeContainer() looks up the rule for the orientation and side, then
 * moves the edges that anchorChange selects.
 */
#include "core/ui/layout/container_fix_ratio.h"

#include "app/shell/device_manager.h"
#include "core/events/events_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/engine.h"

namespace bawl {
namespace {

using AnchorType = ContainerFixRatio::AnchorType;

// How far an edge moves, as so many of the top notch and so many of the bottom one.
struct Rule {
  ScreenOrientation orientation;
  AnchorType side;
  Vec2 nearShift, farShift;
};

const Vec2 kByTop{1, 0}, kByBottom{0, 1};
// A pair of orientation and side that isn't listed has no shift of its own. Upside down, the
// device's top notch lies at the bottom of the screen, so the two notches trade places for the
// near edge.
const std::array<Rule, 8> kRules{{
    {ScreenOrientation::Portrait, AnchorType::Bottom, kByBottom, kByBottom},
    {ScreenOrientation::Portrait, AnchorType::Top, -kByTop, -kByTop},
    {ScreenOrientation::PortraitUpsideDown, AnchorType::Bottom, kByTop, kByBottom},
    {ScreenOrientation::PortraitUpsideDown, AnchorType::Top, -kByBottom, kByTop},
    {ScreenOrientation::LandscapeLeft, AnchorType::Left, kByTop, kByBottom},
    {ScreenOrientation::LandscapeLeft, AnchorType::Right, -kByBottom, -kByBottom},
    {ScreenOrientation::LandscapeRight, AnchorType::Left, kByBottom, kByTop},
    {ScreenOrientation::LandscapeRight, AnchorType::Right, -kByTop, -kByBottom},
}};

}  // namespace

void ContainerFixRatio::WhenWoken() {
  const Placement place = rect().placement();
  designed = {place.anchorMin, place.anchorMax};
}

void ContainerFixRatio::Refit() {
  if (DeviceManager::instance) ChangeContainer(DeviceManager::instance->currentOrientation);
}

void ContainerFixRatio::WhenActivated() {
  ListenWhileActive(EventsManager::OnChangeOrientation, &ContainerFixRatio::ChangeContainer);
  ListenWhileActive(EventsManager::OnChangeResolution, [this](Vec2) { Refit(); });
  Refit();
}

void ContainerFixRatio::ChangeContainer(ScreenOrientation orientation) try {
  const auto rule =
      std::ranges::find_if(kRules, [&](const Rule& r) { return r.orientation == orientation && r.side == anchorType; });
  // Without a rule the anchors stay as they were last placed, not as designed.
  if (rule == kRules.end()) return;

  const Vec2 notches(DeviceManager::instance->notchTop, DeviceManager::instance->notchBottom);
  // True becomes 1, the vertical axis; left and right containers use axis 0.
  const int axis = anchorType == AnchorType::Top || anchorType == AnchorType::Bottom;
  const float screen = engine().ScreenSize()[axis];
  Placement place = rect().placement();
  // A top notch of 90 on a screen 1800 high is a share of 0.05, so a top container's designed
  // upper anchor of 1 becomes 0.95.
  const auto move = [&](bool minEdge, Vec2 shift) {
    (minEdge ? place.anchorMin : place.anchorMax)[axis] =
        (minEdge ? designed.min : designed.max)[axis] + glm::dot(shift, notches) / screen;
  };
  const bool nearIsMin = anchorType == AnchorType::Bottom || anchorType == AnchorType::Left;
  if (anchorChange != AnchorChange::OnlyFarNotch) move(nearIsMin, rule->nearShift);
  if (anchorChange != AnchorChange::OnlyNearNotch) move(!nearIsMin, rule->farShift);
  // Placed in one go at the end, so an exception before this leaves the old anchors.
  rect().Place(place);
} catch (const std::exception& failure) {
  TolvaneUtils::LogError(std::string("FIX RATIO: ") + failure.what() + " - " + node().Path());
}

}  // namespace bawl
