// The cake game's screen: the bar of pieces along the bottom, and the hints.
#include "engine/ui/touch_router.h"
#include "minigames/cake/cake_layers.h"
#include "minigames/cake/cake_manager.h"
#include "minigames/cake/cake_selectable_field.h"
#include "minigames/cake/panel_cake_game.h"
#include "minigames/cake/scroll_view_controller.h"
#include "minigames/hint_aim.h"
#include "scenes/minigames/cake/cake_scene.h"
#include "scenes/minigames/shell.h"
#include "scenes/widgets/widgets.h"

namespace bawl::cake {
namespace {

using namespace widgets;
using Gesture = HintHand::Gesture;

constexpr float kCell = 250;
constexpr float kGap = 2;

void Field(Node& root) {
  UiRect::Of(root).Place(At({0, 0}, kCell));
  Picture(root, "Plate", "disc", Fill(14)).color = Rgb(0xCDEBFC);
  root.Add<CakeSelectableField>()._img = Picture(root, "Icon", "", At({0, 0}, 230));
}

void AddBar(PanelCakeGame& panel, const CakeManager& manager) {
  panel._canvas = ScreenCanvas(manager.node(), "CakeBar");
  panel.bottomBarParent = SafeArea(panel._canvas->node());
  panel.bottomBarGroup = FadingGroup(*panel.bottomBarParent, "Bar", At(kBottomCenter, {0, 145}, {kCell, 280}));
  Node& bar = panel.bottomBarGroup->node();
  panel._bottomBarRt = UiRect::Of(bar);
  // Nothing of the world shows through it, so none of the world behind it is shaded.
  UiImage& tray = Picture(bar, "Tray", "card");
  tray.catchesTouches = tray.opaque = true;

  ScrollView& list = ScrollingGrid(bar, "Pieces", Fill({20, 18, 20, 12}), Direction::Horizontal, Vec2(kCell), kGap);
  panel._bottomMask = list.node().Require<Mask>();
  // A piece is pulled up out of the list and on into the kitchen, by the press that began on it.
  list.node().Add<TouchReachesWorld>();
  panel.selectablePiecesHolder = list.content->node();
  panel._fieldPrefab = bar.Assemble("Field", Field).SetActive(false);
  // A fresh decoration turns towards the floor under the finger.
  panel._scrollViewController = list.node().Add<ScrollViewController>();
  panel._scrollViewController->scrollRect = list;
  panel._scrollViewController->_cameraTarget = manager.cam;
  panel._scrollViewController->_baseLayer = MaskOf(cake_layer::kBase);

  // The panel gives the bar its width, and places the two, for each phase and each screen.
  Node& beat = Group(*panel.bottomBarParent, "Beat", At(kBottomCenter, {0, 145}, 230));
  panel._nextRt = UiRect::Of(beat);
  beat.Add<IdleMotion>(IdleMotion::Style{.breathe = 0.04f, .period = 1.4f});
  panel.buttonNext =
      OnClick(RoundButton(beat, "Next", "icon_next", Tint::Green, Fill()), panel, &PanelCakeGame::OnClickNext);
}

void AddHints(PanelCakeGame& panel, const CakeManager& manager, Node& pantry) {
  Node& screen = panel.node();
  Node& bowl = manager.node().AddChild("BowlMark", {0, 0.1f, 0});
  Node& cake = manager.node().AddChild("CakeMark", {0, 0.17f, -0.1f});
  Node& candle = manager.node().AddChild("CandleMark", {0, 0.33f, 0});
  Node& firstField = Group(panel._bottomBarRt->node(), "FirstField", At(kMiddleLeft, {20 + kGap + kCell / 2, 0}, 0));
  Node& secondField = Group(firstField, "SecondField", At({kCell + kGap, 0}, 0));
  const auto hand = [&](const char* name, Gesture gesture, Node& from, Node* to = nullptr) -> Node& {
    return Hint(screen, name, At({0, 0}, 0), gesture).node().Add<HintAim>(from, to).node();
  };

  Node& blow = Group(screen, "BlowHint", At({0, 0}, 0)).Add<HintAim>(candle).node();
  Alive(Picture(blow, "Breath", "hint_blow", At({-290, 0}, {384, 288})),
        {.bob = {22, 0}, .breathe = 0.05f, .period = 1.3f});
  panel.interactions = {hand("CarryHint", Gesture::Drag, pantry, &bowl),
                        hand("MixHint", Gesture::Hold, bowl),
                        hand("ChooseHint", Gesture::Tap, secondField),
                        hand("DragUpHint", Gesture::Drag, secondField, &cake),
                        blow,
                        hand("TapHint", Gesture::Tap, candle)};
}

}  // namespace

PanelCakeGame& AddPanel(const CakeManager& manager, Node& pantry) {
  auto& panel = minigame::PanelScreen(manager.node(), "PanelCakeGame").Add<PanelCakeGame>();
  AddBar(panel, manager);
  AddHints(panel, manager, pantry);
  minigame::AddShell(panel, Structs::MiniGames::Cake);
  return panel;
}

}  // namespace bawl::cake
