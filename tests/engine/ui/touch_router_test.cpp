/*
 * Drives the touch router with simulated fingers and reads back what the widgets made of them:
 * clicks, scroll offsets, slider values and typed text. The tests place widgets by centre and
 * size, send taps and drags through the fixture, and run time on where a list has to glide or
 * settle. Buttons made by AddButton share one click counter, so a test sees how many clicks there
 * were, not which button had them.
 */
#include "engine/ui/touch_router.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "tests/support/ui_test.h"

namespace bawl {
namespace {

class TouchRouterTest : public UiTest {
 protected:
  Button& AddButton(Node& node) {
    Button& button = node.Add<Button>();
    button.onClick.Subscribe(button, [this] { ++clicks; });
    return button;
  }

  // Works for a view that has a content rectangle. The window spans x 100 to 500 and its content
  // is 1200 wide, which leaves 1200 - 400 = 800 to scroll.
  template <class View>
  View& AddScroller() {
    Node& window = Box({300, 300}, {400, 200});
    window.Add<Mask>();
    View& view = window.Add<View>();
    view.content = UiRect::Of(Box(window, At({0, 0}, {1200, 200})));
    RunFrames();
    return view;
  }

  int clicks = 0;
};

TEST_F(TouchRouterTest, AClickNeedsOneFingerThatEndsOnTheButtonAndWorksInAPause) {
  AddButton(Box({100, 100}, {100, 100}));
  AddButton(Box({300, 100}, {100, 100}));
  engine().time().scale = 1e-6f;

  Drag({100, 100}, {300, 100}, 3);
  Finger(Phase::Down, {100, 100});
  Finger(Phase::Cancel, {100, 100});
  EXPECT_EQ(clicks, 0);

  Finger(Phase::Down, {700, 600}, 2);  // A resting palm.
  Finger(Phase::Down, {100, 100}, 0);
  Finger(Phase::Down, {300, 100}, 1);
  Finger(Phase::Up, {300, 100}, 1);
  // The button reaches from x 50 to 150, so a finger that slid to 130 still ends on it. Two
  // fingers were lifted over buttons, yet the count may rise by just one.
  Finger(Phase::Up, {130, 100}, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRouterTest, TheTopmostSolidThingTakesTheTouch) {
  Node& raised = Box({100, 100}, {100, 100});
  // Its own canvas of order 1 lifts this button above the cover, although the cover is added later
  // and fills the whole base canvas.
  raised.Add<Canvas>(1);
  AddButton(raised);
  Button& covered = AddButton(Box({300, 100}, {100, 100}));
  Node& cover = Box(canvas->node(), Fill());
  cover.Add<UiImage>().catchesTouches = true;
  CanvasGroup& group = cover.Add<CanvasGroup>();

  EXPECT_EQ(engine().ui().NodeAt({100, 100}), &raised);
  EXPECT_EQ(engine().ui().NodeAt({300, 100}), &cover);
  EXPECT_EQ(engine().ui().Touchables().size(), 1u);

  // A fully faded group lets touches through, so the button below is found again, and at an empty
  // spot nothing is.
  group.alpha = 0;
  EXPECT_EQ(engine().ui().NodeAt({300, 100}), &covered.node());
  EXPECT_EQ(engine().ui().NodeAt({500, 500}), nullptr);
}

TEST_F(TouchRouterTest, ACanvasInTheWorldIsTouchedThroughTheCameraUnlessItIsBehindIt) {
  const Camera& camera = Place<Camera>();
  Node& sign = Box(*stage, At({0, 0}, 100)).SetLocalPosition({1, 0, 10}).SetLocalScale(0.01f).SetLocalEuler({0, 30, 0});
  sign.Add<Canvas>(0, PaintStage::InWorld);
  AddButton(sign);
  // The sign is 100 * 0.01 = 1 unit high, so its edge is at y 0.5: 0.4 hits and 0.6 misses. Both
  // points lie on its upright axis, which the turn by 30 degrees leaves in place.
  Tap(camera.WorldToScreenPoint({1, 0.4f, 10}));
  Tap(camera.WorldToScreenPoint({1, 0.6f, 10}));
  sign.SetLocalPosition({0, 0, -10});
  // The sign at z -10 and this point at z 10 lie on one line through the origin. A hit test that
  // ignored direction would find the sign here.
  Tap(camera.WorldToScreenPoint({0, 0, 10}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRouterTest, ASwitchedOffOrDestroyedPartNoLongerTakesTouches) {
  Button& button = AddButton(Box({100, 100}, {100, 100}));
  Tap({100, 100});
  button.SetEnabled(false);
  EXPECT_EQ(engine().ui().NodeAt({100, 100}), nullptr);
  button.SetEnabled(true);
  EXPECT_EQ(engine().ui().NodeAt({100, 100}), &button.node());
  button.Destroy();
  EXPECT_EQ(engine().ui().NodeAt({100, 100}), nullptr);
}

TEST_F(TouchRouterTest, AButtonMayDestroyItsCanvasAndTheTouchStillCountsAsOnTheInterface) {
  Button& button = Box({100, 100}, {100, 100}).Add<Button>();
  button.onClick.Subscribe(button, [this] { canvas->node().Destroy(); });
  Tap({100, 100});
  EXPECT_FALSE(canvas);
  // The answer belongs to the touch just made, which began on the interface, even though its click
  // removed the canvas. The next tap finds nothing there.
  EXPECT_TRUE(engine().ui().IsPointerOverUi());
  Tap({100, 100});
  EXPECT_FALSE(engine().ui().IsPointerOverUi());
}

TEST_F(TouchRouterTest, AListScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
  ScrollView& list = AddScroller<ScrollView>();
  std::vector<float> scrolled;
  list.onScrolled.Subscribe(list, [&](float offset) { scrolled.push_back(offset); });
  AddButton(Box(list.content->node(), Fill()));
  Tap({600, 300});  // On the button, but outside the mask.
  EXPECT_THAT(scrolled, testing::IsEmpty());
  // A slip of 5 pixels is still a click, whereas the 100 pixels below are a scroll and must not
  // add one.
  Drag({400, 300}, {405, 300}, 2);
  EXPECT_EQ(clicks, 1);

  Drag({400, 300}, {300, 300}, 10);
  EXPECT_EQ(clicks, 1);
  RunFor(2);
  // The finger moved 100, so an offset beyond 150 can come only from the glide.
  EXPECT_GT(list.offset(), 150);

  Drag({480, 300}, {0, 300}, 3);
  RunFor(3);
  EXPECT_EQ(list.offset(), 800);
  EXPECT_EQ(scrolled.back(), 800);
  const size_t reports = scrolled.size();
  RunFor(1);
  EXPECT_EQ(scrolled.size(), reports) << "a list at rest says nothing";
  list.SetOffset(100);
  EXPECT_EQ(scrolled.back(), 100);
}

TEST_F(TouchRouterTest, PagesTurnOneAtATimeAndReportWhereTheyRest) {
  PagingView& pages = AddScroller<PagingView>();
  std::vector<int> settled;
  pages.onPageSettled.Subscribe(pages, [&](int page) { settled.push_back(page); });
  for (const float distance : {-20.0f, -400.0f, -100.0f, -100.0f, 100.0f}) {
    Drag({450, 300}, {450 + distance, 300}, 20);
    RunFor(1);
  }
  // A page is 400 wide, so there are three. The drag of 20 is too short and rests on page 0 again,
  // and the third leftward turn is stopped at the last page, which is reported once more.
  EXPECT_THAT(settled, testing::ElementsAre(0, 1, 2, 2, 1));
  EXPECT_EQ(pages.offset(), 400);
}

TEST_F(TouchRouterTest, ASliderFollowsTheFingerWithinItsTrack) {
  Slider& slider = Box({300, 100}, {400, 50}).Add<Slider>();
  Tap({200, 100});
  EXPECT_NEAR(slider.value(), 0.25f, 0.001f);
  // The track runs from x 100 to 500; a finger far outside it, sideways and upwards, holds the
  // value at 1.
  Drag({200, 100}, {900, 400}, 4);
  EXPECT_EQ(slider.value(), 1);
  EXPECT_FALSE(slider.IsHeld());
}

TEST_F(TouchRouterTest, AFieldTakesWholeCharactersOnlyWhileItHasTheKeyboard) {
  InputField& field = Box({300, 100}, {400, 50}).Add<InputField>();
  field.characterLimit = 4;
  const auto type = [&](platform::InputEvent event) {
    device.window.Push(std::move(event));
    RunFrames();
  };
  Tap({300, 100});
  type(platform::TextInput{"Zoë\néx"});
  type(platform::KeyInput{"backspace"});
  // The limit counts characters, not bytes. In UTF-8 ë takes two bytes, so a limit of 4 bytes
  // would stop at Zoë and the backspace would leave Zo.
  EXPECT_EQ(field.text(), "Zoë");

  field.content = InputField::Content::Digits;
  type(platform::TextInput{"-x7"});
  // Tapping elsewhere takes the keyboard away, so the backspace that follows changes nothing.
  Tap({300, 500});
  type(platform::KeyInput{"backspace"});
  EXPECT_EQ(field.text(), "Zoë7");
}

}  // namespace
}  // namespace bawl
