/*
 * Checks the interface canvas by its results: where rectangles land, what a painted list contains,
 * and which parts of the screen the canvas says it hides. The tests build small trees on the
 * fixture's canvas or stage, change one property, and compare numbers. A resize or a change of
 * layout is followed by frames before it is measured, while painting and cover are asked of the
 * canvas directly.
 */
#include <functional>

#include "engine/render/draw_list.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "tests/support/ui_test.h"

namespace bawl {
namespace {

class CanvasTest : public UiTest {
 protected:
  DrawList Paint() {
    DrawList list;
    canvas->Paint(list, View::OfPixels(engine().ScreenSize()));
    return list;
  }
};

TEST_F(CanvasTest, AnchoredRectanglesFollowTheScreenByEitherMatch) {
  canvas->referenceSize = {1920, 1080};
  UiRect& corner = UiRect::Of(Box(canvas->node(), At(kTopRight, {-100, -100}, {200, 200})));
  UiRect& sheet = UiRect::Of(Box(canvas->node(), Fill(60)));

  device.window.Push(platform::ResizeInput{{1200, 540}});
  RunFrames();
  // WorldRect is in screen pixels, size() in canvas units. The scale here is 540 / 1080 = 0.5, so
  // the corner's left edge is 1200 - 50 - 50 = 1100 and the sheet is 1200 / 0.5 - 2 * 60 = 2280
  // wide.
  EXPECT_THAT(corner.WorldRect().min, IsNear(1100, 440));
  EXPECT_THAT(sheet.size(), IsNear(2280, 960));

  canvas->matchWidthOrHeight = 0;
  device.window.Push(platform::ResizeInput{{960, 720}});
  // Now the width sets the scale: 960 / 1920 = 0.5, which makes the screen 720 / 0.5 = 1440 units
  // high, less 120 of margins.
  RunFrames();
  EXPECT_THAT(corner.WorldRect().min, IsNear(860, 620));
  EXPECT_THAT(sheet.size(), IsNear(1800, 1320));

  canvas->matchWidthOrHeight = 1;
  RunFrames();
  EXPECT_THAT(sheet.size(), IsNear(1560, 1140));
}

TEST_F(CanvasTest, MovingTheNodeMovesTheAnchoredPosition) {
  Node& parent = Box({300, 300}, {400, 400});
  UiRect& child = UiRect::Of(Box(parent, At(kTopLeft, {10, -10}, {20, 20})));
  // The parent's top left corner is at (100, 500), so this is kept as the offset (50, -50).
  // Shrinking the parent moves that corner to (200, 400), and the child follows.
  child.node().SetPosition({150, 450, 0});
  UiRect::Of(parent).SetSize({200, 200});
  EXPECT_THAT(child.anchoredPosition(), IsNear(50, -50));
  EXPECT_THAT(child.node().Position(), IsNear(250, 350));
}

TEST_F(CanvasTest, NestedLayoutsSettleInOneFrameAndCloseTheGapsOfHiddenChildren) {
  Node& column = Box({400, 400}, {250, 0});
  StackLayout& stack = column.Add<StackLayout>();
  stack.direction = Direction::Vertical;
  stack.spacing = 10;
  stack.fitContent = true;
  Node& header = Box(column, At({0, 0}, {250, 40}));
  GridLayout& grid = Box(column, At({0, 0}, {250, 0})).Add<GridLayout>();
  grid.fitContent = true;
  for (int i = 0; i < 5; ++i) Box(grid.node(), {});

  RunFrames();
  // Two cells of 100 fit in a row of 250, so five need three rows: 40 + 10 + 300. The column must
  // see the grid's new height within the same frame.
  EXPECT_THAT(stack.rect().size(), IsNear(250, 350));
  EXPECT_THAT(grid.node().Child(4).Position(), IsNear(350, 275));

  header.SetActive(false);
  grid.node().Child(0).SetActive(false);
  RunFrames();
  // Four cells are left in two rows, and the hidden header takes its gap along, so 200 remains.
  EXPECT_THAT(stack.rect().size(), IsNear(250, 200));
  EXPECT_THAT(grid.node().Child(4).Position(), IsNear(450, 350));
}

TEST_F(CanvasTest, SpritesOfOnePageShareADrawAndWhatCannotBeSeenCostsNothing) {
  for (const char* name : {"round_pink", "icon_coin", "frame"})
    Box({200, 200}, {300, 300}).Add<UiImage>().SetSprite(name);
  const DrawList visible = Paint();
  EXPECT_EQ(visible.commands().size(), 1u);

  Box({-500, 200}, {100, 100}).Add<UiImage>();
  Node& faded = Box({200, 200}, {100, 100});
  faded.Add<CanvasGroup>().alpha = 0;
  Box(faded, Fill()).Add<Label>().SetText("unseen");
  Box({200, 200}, {100, 100}).Add<UiImage>().SetSprite(SpritePtr());
  // Indices are compared because an extra picture could join the same draw and leave the command
  // count at 1.
  EXPECT_EQ(Paint().indices().size(), visible.indices().size());
}

TEST_F(CanvasTest, TheWorldIsHiddenOnlyBehindAnOpaquePictureThatIsFullyThere) {
  Node& panel = Box(canvas->node(), Fill());
  CanvasGroup& fade = panel.Add<CanvasGroup>();
  UiImage& picture = Box(panel, Fill()).Add<UiImage>();
  EXPECT_FALSE(canvas->HidesScreen());
  picture.opaque = true;
  EXPECT_TRUE(canvas->HidesScreen());
  fade.alpha = 0.99f;
  EXPECT_FALSE(canvas->HidesScreen());
  fade.alpha = 1;
  picture.rect().SetAnchoredPosition({5, 0});
  EXPECT_FALSE(canvas->HidesScreen());
}

TEST_F(CanvasTest, AnOpaquePictureCoversTheWorldInsideItsBorderUnlessItIsSeenThroughOrTurned) {
  Node& panel = Box({500, 400}, {600, 400});
  CanvasGroup& fade = panel.Add<CanvasGroup>();
  UiImage& sheet = Box(panel, Fill()).Add<UiImage>();
  sheet.SetSprite("frame");
  const auto covered = [&] {
    std::vector<Rect> boxes;
    canvas->AddCovered(boxes);
    return boxes;
  };
  EXPECT_TRUE(covered().empty());

  sheet.opaque = true;
  const Rect whole = sheet.rect().WorldRect();
  const Vec2 border = Vec2(sheet.sprite()->border) * canvas->scaleFactor();
  // With its border a picture covers just the part inside it; as Simple, below, it covers its
  // whole rectangle.
  const Vec2 inside = whole.max - border;
  ASSERT_EQ(covered().size(), 1u);
  EXPECT_THAT(covered()[0].min, IsNear(whole.min.x + border.x, whole.min.y + border.y));
  EXPECT_THAT(covered()[0].max, IsNear(inside.x, inside.y));
  sheet.type = UiImage::Type::Simple;
  ASSERT_EQ(covered().size(), 1u);
  EXPECT_THAT(covered()[0].max, IsNear(whole.max.x, whole.max.y));

  // Each entry turns one cause on and off again, so the causes are tested singly and the cover has
  // to return in between.
  const std::vector<std::function<void(bool)>> seenThrough{
      [&](bool on) { fade.alpha = on ? 0.5f : 1; },
      [&](bool on) { sheet.color.a = on ? 0.9f : 1; },
      [&](bool on) { sheet.SetFillAmount(on ? 0.5f : 1); },
      [&](bool on) { panel.SetLocalEuler({0, 0, on ? 7.0f : 0.0f}); },
  };
  for (size_t i = 0; i < seenThrough.size(); ++i) {
    seenThrough[i](true);
    EXPECT_TRUE(covered().empty()) << i;
    seenThrough[i](false);
    EXPECT_EQ(covered().size(), 1u) << i;
  }
}

TEST_F(CanvasTest, AGaugeCoversItsShareOfTheRectangle) {
  UiImage& gauge = Box({200, 200}, {200, 100}).Add<UiImage>();
  for (const auto method :
       {UiImage::FillMethod::Horizontal, UiImage::FillMethod::Vertical, UiImage::FillMethod::Radial}) {
    gauge.fillMethod = method;
    gauge.SetFillAmount(0.75f);
    const DrawList list = Paint();
    float area = 0;
    for (size_t i = 0; i < list.indices().size(); i += 3) {
      const auto corner = [&](size_t n) { return list.vertices()[list.indices()[i + n]].position; };
      // Half the length of the cross product of two edges is a triangle's area. The sum must be
      // 0.75 * 200 * 100 = 15000 whichever way the gauge fills.
      area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    EXPECT_NEAR(area, 15000, 1);
  }
}

}  // namespace
}  // namespace bawl
