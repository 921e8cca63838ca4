// The make-up game's screen: the masks in a bar down the left, the stickers down the right with the camera below
// them, and the hints.
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui_image.h"
#include "minigames/hint_aim.h"
#include "minigames/makeup/make_up_dragged_prop.h"
#include "minigames/makeup/make_up_field.h"
#include "minigames/makeup/make_up_manager.h"
#include "minigames/makeup/panel_make_up_game.h"
#include "scenes/minigames/makeup/makeup_scene.h"
#include "scenes/minigames/shell.h"
#include "scenes/widgets/widgets.h"

namespace bawl::makeup {
namespace {

using namespace widgets;
using Gesture = HintHand::Gesture;

// The side of a square cell in both bars and of the picture carried under the finger. The doll's
// scale in the scene is matched to that carried size, so a change here calls for a new kDollScale
// too.
constexpr float kCell = 190;
constexpr float kGap = 14;
constexpr float kBarWidth = 250;
constexpr float kBarHeight = 820;
// Half of kBarWidth is 125, so a bar stands 25 clear of the side.
constexpr float kEdge = 150;  // From the side of the screen to the middle of a bar.

void Field(Node& root) {
  UiRect::Of(root).Place(At({0, 0}, kCell));
  Picture(root, "Plate", "disc", Fill(6)).color = Rgb(0xFFF6FA);
  auto& field = root.Add<MakeUpField>();
  field.rectTransform = UiRect::Of(root);
  field.face = Picture(root, "Face", "makeup_face", Fill(16)).node();
  field.img = Picture(root, "Icon", "", Fill(16));
  field.img->preserveAspect = true;
}

// The picture fills the whole 190 cell, while the icon in a bar is inset by 16 on each side and so
// is 158 across: an item grows a little as it is pulled out.
void Carried(Node& root) {
  UiRect::Of(root).Place(At({0, 0}, kCell));
  auto& prop = root.Add<MakeUpDraggedProp>();
  prop.rectTransform = UiRect::Of(root);
  prop._img = Picture(root, "Picture", "", Fill());
  prop._img->preserveAspect = true;
}

ScrollView& Bar(Node& screen, const char* name, Vec2 anchor, Vec2 position, Tint tint) {
  Node& bar = Group(screen, name, At(anchor, position, {kBarWidth, kBarHeight}));
  Picture(bar, "Tray", Tinted("tile", tint)).catchesTouches = true;
  // The insets leave 250 - 48 = 202 across, room for one cell of 190 but not for two, so the items
  // run in a single column.
  ScrollView& list = ScrollingGrid(bar, "Items", Fill({24, 24, 24, 24}), Direction::Vertical, Vec2(kCell), kGap);
  // A mask or a sticker is pulled out of the bar and on over her face, by the press that began on it.
  list.node().Add<TouchReachesWorld>();
  return list;
}

// Reads _scrollRectFace, so the bars have to be built first.
void AddHints(PanelMakeUpGame& panel, Node& face, Node& camera) {
  Node& screen = panel.node();
  Node& masks = panel._scrollRectFace->node();
  // These three marks hang from the list itself and not from its content, so they keep their
  // places while the masks scroll. The list is 820 - 48 = 772 high, which gives the scroll hint a
  // stroke of 772 - 2 * 190 = 392 upwards.
  Node& lower = Group(masks, "LowerCell", At(kBottomCenter, {0, kCell}, 0));
  Node& upper = Group(masks, "UpperCell", At(kTopCenter, {0, -kCell}, 0));
  Node& first = Group(masks, "FirstCell", At(kTopCenter, {0, -kCell / 2}, 0));
  // A tap has one target, so `to` stays null for it; a drag needs both ends.
  const auto hand = [&](const char* name, Gesture gesture, Node& from, Node* to = nullptr) -> Node& {
    return Hint(screen, name, At({0, 0}, 0), gesture).node().Add<HintAim>(from, to).node();
  };
  panel.interactions = {hand("ScrollHint", Gesture::Drag, lower, &upper),
                        hand("PaintHint", Gesture::Drag, first, &face), hand("CameraHint", Gesture::Tap, camera)};
}

}  // namespace

PanelMakeUpGame& AddPanel(MakeUpManager& manager, Node& face) {
  Node& screen = minigame::PanelScreen(manager.node(), "PanelMakeUpGame");
  auto& panel = screen.Add<PanelMakeUpGame>();
  panel.canvasParent = screen.Require<Canvas>();
  Node& safe = SafeArea(screen);

  panel._scrollRectFace = Bar(safe, "Masks", kMiddleLeft, {kEdge, -100}, Tint::Pink);
  panel._noDraggableContent = panel._scrollRectFace->content->node();
  panel._scrollRectDecorations = Bar(safe, "Stickers", kMiddleRight, {-kEdge, 110}, Tint::Blue);
  panel._draggableContent = panel._scrollRectDecorations->content->node();
  // Built inactive, as a pattern for the cells that never shows itself.
  panel._fieldPrefab = safe.Assemble("Field", Field).SetActive(false);

  // The motion sits on a group around the button, and the camera hint aims at that same group.
  Node& beat = Group(safe, "Beat", At(kBottomRight, {-kEdge, 130}, kBigButton));
  beat.Add<IdleMotion>(IdleMotion::Style{.breathe = 0.05f, .period = 1.4f});
  OnClick(RoundButton(beat, "Camera", "icon_camera", Tint::Orange, Fill()), manager, &MakeUpManager::OnClickCamera);

  manager.prefab = screen.Assemble("Carried", Carried).SetActive(false).Require<MakeUpDraggedProp>();
  AddHints(panel, face, beat);
  minigame::AddShell(panel, Structs::MiniGames::MakeUp);
  return panel;
}

}  // namespace bawl::makeup
