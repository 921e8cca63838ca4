// The boat ride's screen: the score at the top, the sums that rise from the boat's lane, and the two hints.
#include "engine/ui/graphic.h"
#include "minigames/boat/boat_manager.h"
#include "minigames/boat/panel_boat_game.h"
#include "scenes/minigames/boat/boat_scene.h"
#include "scenes/minigames/shell.h"
#include "scenes/widgets/widgets.h"

namespace bawl::boat {
namespace {

using namespace widgets;
using Gesture = HintHand::Gesture;

// The plate, the barrel and the number all hang under one group, and that group is what
// `scorePunch` gets, so whatever moves it moves the three together.
void AddScore(PanelBoatGame& panel) {
  Node& score = Group(SafeArea(panel.node()), "Score", At(kTopCenter, {0, -105}, {430, 170}));
  panel.scorePunch = score;
  Picture(score, "Plate", "capsule").color = Rgb(0xFFFFFF, 0.92f);
  Alive(Picture(score, "Barrel", "icon_barrel", At(kMiddleLeft, {85, 4}, 150)), {.rock = 6, .period = 1.6f});
  // The left inset of 165 keeps the number clear of the barrel, which is 150 wide around x = 85
  // and so ends at 160.
  panel.scoreLabel = Text(score, "Points", TextStyle::Number, Between(kBottomLeft, kTopRight, {165, 14, 30, 14}));
  panel.scoreLabel->format.fontSize = 130;
}

void OperationLabelTemplate(Node& root) {
  UiRect::Of(root).Place(At({0, 0}, {560, 220}));
  auto& label = root.Add<OperationLabel>();
  label.fade = root.Add<CanvasGroup>();
  // A sum may lie across the place the child is pressing, so its group lets touches through.
  label.fade->blocksTouches = false;
  label.label = Text(root, "Equation", TextStyle::Title, Fill());
  label.label->format.fontSize = 150;
  label.label->outlineColor = kWhite;
}

void AddHints(PanelBoatGame& panel) {
  Node& screen = panel.node();
  // Hint 0: a tap on either side moves the boat that way.
  Node& taps = Group(screen, "TapHint");
  for (const auto& [name, anchor, arrow] :
       {std::tuple{"Left", kMiddleLeft, "icon_back"}, std::tuple{"Right", kMiddleRight, "icon_next"}}) {
    // The left anchor has x = 0 and gives +1, the right one gives -1, so one set of offsets serves
    // both sides. The hand stands 330 in from its edge and the arrow 330 - 150 = 180 in, nodding
    // towards the edge.
    const float inward = anchor.x == 0 ? 1.0f : -1.0f;
    Node& side = Group(taps, name, At(anchor, {inward * 330, -60}, 0));
    Alive(Picture(side, "Arrow", arrow, At({inward * -150, 120}, 150)), {.bob = {inward * -14, 0}, .period = 0.8f});
    Hint(side, "Hand", At({0, 0}, 0), Gesture::Tap);
  }
  taps.SetActive(false);
  // Hint 1: or a swipe across the screen.
  Node& swipe = Hint(screen, "SwipeHint", At({260, -140}, 0), Gesture::Drag, {-520, 0}).node();
  swipe.SetActive(false);
  // A hint's number is its place in this list, so the taps must stay first and the swipe second.
  panel.interactions = {taps, swipe};
}

}  // namespace

PanelBoatGame& AddPanel(BoatManager& manager) {
  auto& panel = minigame::PanelScreen(manager.node(), "PanelBoatGame").Add<PanelBoatGame>();
  AddScore(panel);
  // `Require` picks up the OperationLabel that the recipe put on the root. The template stays
  // inactive so that it doesn't show as a sum itself.
  panel.operationLabelTemplate =
      panel.node().Assemble("SumTemplate", OperationLabelTemplate).SetActive(false).Require<OperationLabel>();
  AddHints(panel);
  minigame::AddShell(panel, Structs::MiniGames::Boat);
  return panel;
}

}  // namespace bawl::boat
