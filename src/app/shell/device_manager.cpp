/*
 * Classifies the screen by its proportions, for canvases to scale by, and keeps its size, notches
 * and orientation current through resize events and a slow poll.
 */
#include "app/shell/device_manager.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "platform/window.h"

namespace bawl {
namespace {

// Width over height: 2048 by 1536 gives 1.33 and counts as a tablet, 1920 by 1080 gives 1.78 and
// does not.
constexpr float kWidestTablet = 1.55f;

}  // namespace

void DeviceManager::WhenWoken() {
  if (!instance) instance = *this;
  CalculateResolution();
  CheckForChange();
}

void DeviceManager::WhenActivated() {
  ListenWhileActive(EventsManager::OnUpdate, &DeviceManager::DoUpdate);
  ListenWhileActive(engine().onResize, &DeviceManager::OnResize);
}

void DeviceManager::CalculateResolution() {
  const Vec2 size = engine().ScreenSize();
  currentOrientation = Orientation();
  // An upright window is narrower still than a tablet, and needs its canvases to match the width all the more.
  isIpad = size.x / size.y <= kWidestTablet;
  const platform::Insets insets = engine().platform().window.SafeInsets();
  notchTop = insets.left;
  notchBottom = insets.right;
}

void DeviceManager::DoUpdate() {
  // The remainder is dropped on reset: with frames of 0.2 s the timer reads 0.2, 0.4, 0.6, so
  // every third frame checks.
  if ((checkTimer += time().Delta()) <= checkDelay) return;
  checkTimer = 0;
  CheckForChange();
}

void DeviceManager::CheckForChange() {
  currentResolution = engine().ScreenSize();
  if (std::exchange(currentOrientation, Orientation()) != currentOrientation) {
    EventsManager::CastChangeOrientation(currentOrientation);
  }
}

void DeviceManager::OnResize() {
  // Has to precede CalculateResolution, which overwrites the orientation that this compares with.
  CheckForChange();
  CalculateResolution();
  EventsManager::CastChangeResolution(currentResolution);
}

ScreenOrientation DeviceManager::Orientation() const {
  const IVec2 size = engine().ScreenSize();
  // A square window counts as landscape.
  return size.x >= size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace bawl
