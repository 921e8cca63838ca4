/*
 * Provides the canvases, panels and window parts that screens are built in. A canvas sets the
 * drawing order, SetUpPanel makes a node fade in and out, and SafeArea returns a node for what
 * must stay off the screen's edges. Dialog combines Shade, Frame and Ribbon and returns the
 * window, to which callers add their content.
 */
#include "scenes/widgets/panels.h"

#include "core/ui/layout/container_fix_ratio.h"
#include "core/ui/layout/fitters.h"

namespace bawl::widgets {
namespace {

constexpr float kFadeSeconds = 0.2f;

Node& KeptClearOf(Node& parent, std::string name, ContainerFixRatio::AnchorType edge) {
  Node& area = Group(parent, std::move(name));
  area.Add<ContainerFixRatio>().anchorType = edge;
  return area;
}

}  // namespace

Canvas& ScreenCanvas(Node& parent, std::string name, int order) {
  Node& node = parent.AddChild(std::move(name));
  node.layer = Layer::Ui;
  return node.Add<Canvas>(order);
}

Canvas& WorldCanvas(Node& parent, std::string name, Vec3 position, Vec2 size, float width) {
  Node& node = Group(parent, std::move(name), At({0, 0}, size));
  // One scale maps the layout's units to the world: a size of 1000 x 500 with a width of 4 is
  // scaled by 0.004 and covers 4 x 2. size.x must not be 0.
  return node.SetLocalPosition(position).SetLocalScale(width / size.x).Add<Canvas>(0, PaintStage::InWorld);
}

void Raise(Node& node, int order) { node.Add<Canvas>(order); }

void SetUpPanel(PanelTransitions& panel, WhenHidden whenHidden) {
  UiRect::Of(panel.node()).Place(Fill());
  // The fade needs this CanvasGroup, which acts on the panel's children as well.
  panel.panelFade = panel.node().Add<CanvasGroup>();
  panel.typeShow = panel.typeHide = PanelTransitions::TypeTransitions::Fade;
  panel.fadeTime = kFadeSeconds;
  panel.DestroyWhenHide = whenHidden == WhenHidden::Destroy;
}

Node& SafeArea(Node& screen) {
  // A ContainerFixRatio holds a single edge, so two are nested. Content goes in the inner one,
  // which is clear of both sides.
  Node& clearOfLeft = KeptClearOf(screen, "Margins", ContainerFixRatio::AnchorType::Left);
  return KeptClearOf(clearOfLeft, "Safe", ContainerFixRatio::AnchorType::Right);
}

UiImage& Shade(Node& screen) {
  UiImage& shade = Plain(screen, "Shade", Rgb(0x6B45AE, 0.55f));
  shade.catchesTouches = true;
  return shade;
}

Node& Frame(Node& parent, std::string name, const Placement& place) {
  UiImage& sheet = Picture(parent, std::move(name), "frame", place);
  // Catching touches keeps taps on the sheet from reaching what lies beneath it.
  sheet.catchesTouches = sheet.opaque = true;
  return sheet.node();
}

Label& Ribbon(Node& frame, const std::string& term, float width, float overhang) {
  constexpr float kTails = 108, kOutline = 12;
  Node& ribbon = Picture(frame, "Title", "ribbon", At(kTopCenter, {0, -32}, {width, 170})).node();
  Label& label = Text(ribbon, "Text", TextStyle::Title, Fill({kTails, 56, kTails, 18}));
  label.format.wrap = false;
  if (!term.empty()) label.SetTerm(term);
  auto& fitter = ribbon.Add<WidthForLabel>();
  fitter.label = label;
  fitter.width = width;
  // Tails and outline take 2 x (108 + 12) = 240, so a ribbon of 900 has 660 left for its letters.
  fitter.padding = 2 * (kTails + kOutline);
  fitter.overhang = overhang;
  return label;
}

Node& Dialog(Node& screen, Vec2 size, const std::string& titleTerm) {
  // The shade is added before the window so that it lies beneath it. It also stays outside the
  // window's pop, which scales the window alone.
  Shade(screen);
  Node& window = Frame(screen, "Window", At({0, -20}, size));
  window.Add<PopIn>(0.7f);
  // The title leaves at least 120 free on either side: a window of 1000 gets 760, while one of
  // 1500 stops at 900.
  if (!titleTerm.empty()) Ribbon(window, titleTerm, std::min(size.x - 240, 900.0f));
  return window;
}

}  // namespace bawl::widgets
