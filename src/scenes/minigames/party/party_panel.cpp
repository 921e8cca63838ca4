// The beach party's screen: the bar of three choices along the bottom with the Next button beside it, and the hints.
#include "engine/ui/ui_image.h"
#include "minigames/hint_aim.h"
#include "minigames/party/panel_party_game.h"
#include "minigames/party/party_handler.h"
#include "minigames/party/party_manager.h"
#include "scenes/minigames/party/party_scene.h"
#include "scenes/minigames/shell.h"
#include "scenes/widgets/widgets.h"

namespace bawl::party {
namespace {

using namespace widgets;
using Gesture = HintHand::Gesture;

constexpr float kCell = 240;
constexpr float kGap = 24;
constexpr float kRim = 26;
constexpr float kNext = 230;
constexpr const char* kButtons[] = {"First", "Second", "Third"};
constexpr float kBarWidth = std::size(kButtons) * kCell + (std::size(kButtons) - 1) * kGap + 2 * kRim;
constexpr float kBarHeight = kCell + 2 * kRim;
// The bar and the Next button, side by side, are centred together.
constexpr float kBarX = -(kNext + kGap) / 2;

void AddBar(PanelPartyGame& panel, PartyManager& manager) {
  Node& safe = SafeArea(panel.node());
  panel._bottomBarGroup =
      FadingGroup(safe, "PartyBar", At(kBottomCenter, {kBarX, kBarHeight / 2 + 16}, {kBarWidth, kBarHeight}));
  Node& bar = panel._bottomBarGroup->node();
  panel._bottomBarRt = UiRect::Of(bar);
  // Nothing of the world shows through it, so none of the world behind it is shaded.
  UiImage& tray = Picture(bar, "Tray", "card");
  tray.catchesTouches = tray.opaque = true;
  for (int i = 0; const char* name : kButtons) {
    const float x = kRim + kCell / 2 + i++ * (kCell + kGap) - kBarWidth / 2;
    FlexibleUIButton& tile = TileButton(bar, name, "", Tint::Blue, At({x, 0}, kCell));
    auto& choice = tile.node().Add<PartyElementButton>();
    choice.icon = tile.node().At("Icon").Get<UiImage>();
    OnClick(tile, choice, &PartyElementButton::SelectElement);
    panel.partyElementButtons.push_back(choice);
  }

  Node& beat = Group(bar, "Beat", At(kMiddleRight, {kGap + kNext / 2, 0}, kNext));
  beat.Add<IdleMotion>(IdleMotion::Style{.breathe = 0.04f, .period = 1.4f});
  panel.nextButton =
      OnClick(RoundButton(beat, "Next", "icon_next", Tint::Green, Fill()), manager, &PartyManager::NextPhase).node();
}

void AddHints(PanelPartyGame& panel, Node& beach) {
  Node& screen = panel.node();
  const auto hand = [](Node& parent, const char* name, Gesture gesture, Node& from, Node* to = nullptr) -> Node& {
    return Hint(parent, name, At({0, 0}, 0), gesture).node().Add<HintAim>(from, to).node();
  };
  // A castle is dragged from its place to the far corner of its zone; each step shows the hand of its own castle.
  Node& drag = Group(screen, "DragHint");
  for (const char* zoneName : {"CastleZone", "CastleZone2"}) {
    Node& zone = beach.At(zoneName);
    Node& corner = zone.AddChild("Corner", {0.45f, 0, 0.35f});
    hand(drag, zoneName, Gesture::Drag, zone.At("CastleSpot"), &corner).SetActive(false);
  }
  panel.interactions = {hand(screen, "LeftScrewHint", Gesture::Tap, beach.At("LeftScrew")),
                        hand(screen, "RightScrewHint", Gesture::Tap, beach.At("RightScrew")),
                        hand(screen, "ChooseHint", Gesture::Tap, panel.partyElementButtons[1]->node()), drag};
}

}  // namespace

PanelPartyGame& AddPanel(PartyManager& manager, Node& beach) {
  auto& panel = minigame::PanelScreen(manager.node(), "PanelPartyGame").Add<PanelPartyGame>();
  AddBar(panel, manager);
  AddHints(panel, beach);
  minigame::AddShell(panel, Structs::MiniGames::Party);
  return panel;
}

}  // namespace bawl::party
