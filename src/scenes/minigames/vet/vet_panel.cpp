// The vet's screen: the shared popups, and the hands that show each pet's steps.
#include "engine/scene/node.h"
#include "minigames/hint_aim.h"
#include "minigames/vet/panel_vet_game.h"
#include "minigames/vet/vet_manager.h"
#include "scenes/minigames/shell.h"
#include "scenes/minigames/vet/vet_scene.h"
#include "scenes/widgets/widgets.h"

namespace bawl::vet {
namespace {

using namespace widgets;
using Gesture = HintHand::Gesture;
using Structs::Pets;

// Makes the hint hands on the panel's screen, aimed at nodes of the stage. It holds plain
// references, so it serves only while the panel is being built.
struct Hands {
  Node& screen;
  Node& stage;

  Node& Drag(const char* name, Node& from, Node& to) const {
    // Place and size are zero here because HintAim is given the nodes to aim at. The hand starts
    // hidden.
    return Hint(screen, name, At({0, 0}, 0), Gesture::Drag).node().Add<HintAim>(from, to).node().SetActive(false);
  }
  Node& Show(const char* name, Gesture gesture, Node& at, Vec2 reach = {0, 0}) const {
    return Hint(screen, name, At({0, 0}, 0), gesture, reach).node().Add<HintAim>(at).node().SetActive(false);
  }
  Node& Mark(const char* name, Vec3 at) const { return stage.AddChild(name, at); }
};

}  // namespace

// Needs the finished stage: it looks up the stand, the tools and each patient's items by name, and
// walks vetSetups. VetScene therefore calls it last, and renaming one of those nodes there breaks
// the lookup here.
PanelVetGame& AddPanel(VetManager& manager) {
  Node& stage = manager.node();
  auto& panel = minigame::PanelScreen(stage, "PanelVetGame").Add<PanelVetGame>();
  const Hands hands{panel.node(), stage};
  Node& stand = stage.At("Stand");
  Node& middle = hands.Mark("PetMark", {0, 0.07f, -0.05f});
  for (VetManager::VetSetup& setup : manager.vetSetups) {
    Node& items = *setup.items;
    switch (setup.pet) {
      case Pets::Fuzzwick: {
        // This is the anchor that holds the thorn, not the thorn itself. PullTo is its child, so
        // it moves along when the anchor settles on the fur.
        Node& thorn = items.At("Place1");
        Node& out = thorn.AddChild("PullTo", {0.06f, 0.03f, -0.06f});
        setup.interactions = {hands.Drag("PullHint", thorn, out), hands.Drag("WipeHint", stand, middle),
                              hands.Show("WrapHint", Gesture::Rub, middle, {140, 0})};
        break;
      }
      case Pets::Pebbo: {
        Node& target = stage.At("Pricking/Target");
        // The target stands at x = 0.05, so the push ends at x = 0.01, further towards the pet's
        // middle.
        Node& push = hands.Mark("PushTo", target.Position() + Vec3(-0.04f, 0, 0));
        // Four hints for three treatments: pricking and pushing both belong to the Pricking phase,
        // so a hint's index here is not a phase number.
        setup.interactions = {hands.Drag("WipeHint", stand, middle), hands.Drag("PrickHint", stand, target),
                              hands.Drag("PushHint", target, push),
                              hands.Drag("StickHint", stage.At("BandAid/From"), stage.At("BandAid/To"))};
        break;
      }
      // The hints follow the order of Harrup's phases: brushing, tapping, spraying.
      case Pets::Harrup:
        setup.interactions = {hands.Drag("BrushHint", stand, middle), hands.Show("TapHint", Gesture::Tap, middle),
                              hands.Drag("SprayHint", stand, middle)};
        break;
      default:
        break;
    }
  }
  minigame::AddShell(panel, Structs::MiniGames::Vet);
  return panel;
}

}  // namespace bawl::vet
