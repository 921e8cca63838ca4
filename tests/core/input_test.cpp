/*
 * Pushes finger and shake input through the engine and checks which gestures come out. GestureTest
 * places the managers that turn input into events, Note makes an event append a word to seen, and
 * Stroke performs one touch and returns the words it caused. Comparing the whole text checks the
 * order and the number of events as well as their kind.
 */
#include "core/events/events_manager.h"
#include "core/events/update_manager.h"
#include "core/input/shake_event.h"
#include "core/input/swipe_listener.h"
#include "core/input/touch_manager.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using enum platform::TouchInput::Phase;

struct GestureTest : EngineTest {
  GestureTest() {
    Place<UpdateManager>();
    Place<UpdateManager>();  // It must remove itself, or every gesture below would be seen twice.
    Place<TouchManager>();
  }

  template <class... Args>
  void Note(Event<Args...>& event, std::string word) {
    event.Subscribe(*stage, [this, word](Args...) { seen += word; });
  }

  std::string Stroke(Vec2 by, double seconds, platform::TouchInput::Phase end = Up) {
    Finger(Down, {300, 300});
    RunFor(seconds);
    Finger(end, Vec2(300, 300) + by);
    // Emptying seen here keeps one stroke's words out of the next comparison.
    return std::exchange(seen, "");
  }

  std::string seen;
};

TEST_F(GestureTest, ATapQuickerThanAFrameIsSeenGoingDownAndThenUp) {
  // Down and Up are both waiting when the frame runs, so the Up has to be held back for the next
  // frame.
  device.window.Push(platform::TouchInput{Down, 0, {5, 5}});
  Finger(Up, {5, 5});
  EXPECT_TRUE(engine().input().pointer().wentDown && engine().input().pointer().held);
  RunFrames();
  EXPECT_TRUE(engine().input().pointer().wentUp && !engine().input().pointer().held);
}

TEST_F(GestureTest, ASecondFingerDoesNotStealThePointer) {
  Finger(Down, {5, 5}, 0);
  Finger(Down, {50, 50}, 1);
  Finger(Up, {50, 50}, 1);
  EXPECT_TRUE(engine().input().pointer().held);
  EXPECT_EQ(engine().input().pointer().position, Vec2(5, 5));
}

TEST_F(GestureTest, OnlyANearAndQuickEndIsAShortTouch) {
  TouchManager::OnBeganTouch.Subscribe(*stage, [this](const Touch& touch) {
    // The record belongs to a single touch, so its events are subscribed to anew whenever a touch
    // begins.
    auto& record = *TouchManager::touchEvents->at(touch.fingerId);
    Note(record.OnEndedTouch, "ended");
    Note(record.OnShortTouch, "short ");
  });
  // The finger ends about 71 units away after half a second, which still counts as short. 100
  // units or 1.1 seconds do not, and a cancelled touch raises neither event.
  EXPECT_EQ(Stroke({50, 50}, 0.5), "short ended");
  EXPECT_EQ(Stroke({100, 0}, 0.5), "ended");
  EXPECT_EQ(Stroke({0, 0}, 1.1), "ended");
  EXPECT_EQ(Stroke({0, 0}, 0.1, Cancel), "");
  EXPECT_TRUE(TouchManager::touchEvents->empty());
}

TEST_F(GestureTest, SwipesAreNamedOppositeToTheFinger) {
  auto& listener = Place<SwipeListener>();
  listener.swipeDuration = 0.5f;
  listener.swipeThreshold = 50;
  Note(EventsManager::OnSwipeLeft, "left");
  Note(EventsManager::OnSwipeRight, "right");
  Note(EventsManager::OnSwipeUp, "up");
  Note(EventsManager::OnSwipeDown, "down");
  // The last three raise nothing: 0.6 seconds is over the duration, 50 units only equal the
  // threshold, and in a diagonal neither direction prevails.
  const std::tuple<Vec2, double, const char*> cases[] = {
      {{200, 20}, 0.3, "left"}, {{-200, 20}, 0.3, "right"}, {{20, 200}, 0.3, "down"}, {{20, -200}, 0.3, "up"},
      {{200, 20}, 0.6, ""},     {{50, 0}, 0.3, ""},         {{60, 60}, 0.3, ""}};
  for (const auto& [by, seconds, swipe] : cases) EXPECT_EQ(Stroke(by, seconds), swipe) << by.x << ", " << by.y;
}

TEST_F(GestureTest, AShakeOrAHeldFingerStartsAndStopsOnce) {
  Place<ShakeEvent>();
  ShakeEvent::OnShake.Subscribe(*stage, [this](bool shaking) { seen += shaking ? "start " : "stop "; });
  RunFor(1);
  device.sensors.Shake(0.5);
  RunFor(1.5);
  // A single pair shows that a lasting shake is not announced again on later frames.
  EXPECT_EQ(std::exchange(seen, ""), "start stop ");
  EXPECT_EQ(Stroke({}, 0.5), "start stop ");
}

}  // namespace
}  // namespace bawl
