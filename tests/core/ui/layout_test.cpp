/*
 * Builds small widget trees on the test canvas, lets the layout components act on them and checks
 * the resulting places, sizes, turns and alphas. The expected numbers follow from the sizes given
 * to the boxes, so changing a box means working them out again. The frame-driven components are
 * read only after RunFrames, while the scroll fade is driven by an update raised by hand.
 */
#include "app/common/scroll_visibility.h"
#include "app/shell/device_manager.h"
#include "core/events/events_manager.h"
#include "core/ui/layout/arc_grid_layout_group.h"
#include "core/ui/layout/fitters.h"
#include "scenes/widgets/widgets.h"
#include "tests/support/ui_test.h"

namespace bawl {
namespace {

using LayoutComponentsTest = UiTest;

TEST_F(LayoutComponentsTest, AnArcFansItsChildrenEvenlyAboutTheMiddleOne) {
  Node& hand = Box({400, 300}, {500, 100});
  hand.Add<UITools::ArcGridLayoutGroup>();
  // A single child is its own middle, so it must sit exactly on its parent's centre.
  Box(hand, {});
  RunFrames();
  EXPECT_THAT(hand.Child(0).Position(), IsNear(400, 300));

  // With five children the step is 6.25 degrees: 12.5, 6.25, 0, -6.25, -12.5. The outer two mirror
  // each other, 145.89 to either side of x = 400 and equally far below the middle one.
  for (int i = 1; i < 5; ++i) Box(hand, {});
  RunFrames();
  EXPECT_NEAR(hand.Child(0).LocalEuler().z, 12.5f, 0.01f);
  EXPECT_NEAR(hand.Child(3).LocalEuler().z, -6.25f, 0.01f);
  EXPECT_THAT(hand.Child(0).Position(), IsNear(254.11f, 288.29f));
  EXPECT_THAT(hand.Child(2).Position(), IsNear(400, 300));
  EXPECT_THAT(hand.Child(4).Position(), IsNear(545.89f, 288.29f));
}

TEST_F(LayoutComponentsTest, CellsSpanTheGridsWidthInTheirDesignedProportions) {
  const auto recipe = [](Node& root) {
    // The height of 10 is only a start value; with `vertical` set the grid replaces it.
    UiRect::Of(root).Place(At({0, 0}, {600, 10}));
    root.Add<GridLayout>();
    auto& resize = root.Add<GridLayoutResizeCP>();
    // Three columns share 600, so a cell becomes 200 wide, and the designed 100 by 50 makes it 100
    // high. Six children fill two rows, hence a grid height of 200.
    resize.cols = 3;
    resize.cellSize = {100, 50};
    resize.resizeWidthChildren = resize.vertical = true;
    for (int i = 0; i < 6; ++i) Box(root, {});
  };
  Node& grid = canvas->node().Assemble("Grid", recipe);
  RunFrames();
  EXPECT_THAT(UiRect::Of(grid).size(), IsNear(600, 200));
  EXPECT_THAT(UiRect::Of(grid.Child(5)).size(), IsNear(200, 100));
}

TEST_F(LayoutComponentsTest, AListItemThatOnlyTouchesItsWindowIsFadedOut) {
  auto& list = Place<ScrollVisibility>();
  list.visibilityRect = UiRect::Of(Box({200, 200}, {200, 200}));
  // The window spans x from 100 to 300. The first box starts at 349 - 50 = 299 and overlaps it by
  // one unit; the second starts at 300 and shares only the edge.
  CanvasGroup &peeking = Box({349, 200}, {100, 100}).Add<CanvasGroup>(),
              &touching = Box({350, 200}, {100, 100}).Add<CanvasGroup>();
  list.SetItems({peeking, touching});
  EventsManager::CastUpdate();
  EXPECT_EQ(peeking.alpha, 1);
  EXPECT_EQ(touching.alpha, 0);
}

TEST_F(LayoutComponentsTest, TheSafeAreaClearsBothNotchesAtEverySize) {
  device.window.insets = {.left = 60, .right = 20};
  Place<DeviceManager>();
  RunFrames();
  // The reference is kept across both resizes, so one and the same panel has to adapt.
  const UiRect& safe = UiRect::Of(canvas->node()
                                      .Assemble("Panel",
                                                [](Node& root) {
                                                  UiRect::Of(root).Place(Fill());
                                                  widgets::SafeArea(root);
                                                })
                                      .At("Safe"));
  for (const int width : {1280, 1600}) {
    device.window.Push(platform::ResizeInput{{width, 720}});
    RunFrames(2);
    EXPECT_NEAR(safe.WorldRect().min.x, 60, 2);
    EXPECT_NEAR(safe.WorldRect().max.x, width - 20, 2);
  }
}

}  // namespace
}  // namespace bawl
