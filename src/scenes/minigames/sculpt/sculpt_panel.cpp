// The ice-sculpture game's screen: the button that skips a phase, the tear's button in its place for the last phase, a
// caption along the top, and a hand for each phase.
#include "minigames/hint_aim.h"
#include "minigames/sculpt/panel_sculpt_game.h"
#include "minigames/sculpt/sculpt_manager.h"
#include "scenes/minigames/sculpt/sculpt_scene.h"
#include "scenes/minigames/shell.h"
#include "scenes/widgets/widgets.h"

namespace bawl::sculpt {
namespace {

using namespace widgets;
using Gesture = HintHand::Gesture;

const Vec2 kCorner{-190, 190};

void AddButtons(PanelSculptGame& panel) {
  Node& safe = SafeArea(panel.node());
  Node& skip = Group(safe, "Skip", At(kBottomRight, kCorner, kBigButton));
  skip.Add<IdleMotion>(IdleMotion::Style{.breathe = 0.04f, .period = 1.6f});
  OnClick(RoundButton(skip, "Finish", "icon_skip", Tint::Blue, Fill()), panel, &PanelSculptGame::FinishButtonAction);
  panel.buttonFinish = skip;

  // It bobs and breathes, since it is all there is to touch in the last phase.
  Node& tear = Group(safe, "TearBeat", At(kBottomRight, kCorner + Vec2(-20, 20), 300));
  tear.Add<IdleMotion>(IdleMotion::Style{.bob = {0, 10}, .breathe = 0.06f, .period = 1.3f});
  Glory(tear, Fill(-60), Rgb(0xBFEFFF));
  OnClick(RoundButton(tear, "Tear", "icon_tear", Tint::Purple, Fill()), panel, &PanelSculptGame::TearButtonAction);
  panel.buttonTear = tear;

  panel.colorLabel = Words(safe, "SculptFreeStatue", TextStyle::Title, At(kTopCenter, {0, -90}, {1100, 120}));
}

void AddHints(PanelSculptGame& panel, Node& nextZone) {
  Node& screen = panel.node();
  const auto hand = [&](const char* name, Node& at) -> Node& {
    return Hint(screen, name, At({0, 0}, 0), Gesture::Tap).node().Add<HintAim>(at).node();
  };
  panel.interactions = {hand("HammerHint", nextZone), hand("ChiselHint", nextZone),
                        hand("TearHint", panel.buttonTear->At("Tear"))};
}

}  // namespace

PanelSculptGame& AddPanel(SculptManager& manager, Node& nextZone) {
  auto& panel = minigame::PanelScreen(manager.node(), "PanelSculptGame").Add<PanelSculptGame>();
  AddButtons(panel);
  AddHints(panel, nextZone);
  minigame::AddShell(panel, Structs::MiniGames::Sculpture);
  return panel;
}

}  // namespace bawl::sculpt
