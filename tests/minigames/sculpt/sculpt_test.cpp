// The ice sculpture, started from the selector and played by touch: the statue drawn for a visit, what a late break
// may move on, and presses that begin on a popup.
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "home/cameras/camera_manager.h"
#include "minigames/panel_pop_ups_game.h"
#include "minigames/sculpt/sculpt_manager.h"
#include "minigames/sculpt/sculpt_piece.h"
#include "platform/preferences.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Stage = Structs::SculptPhases;

struct SculptTest : IslandTest {
  SculptTest() {
    OfferMinigames({Structs::MiniGames::Sculpture});
    Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
  }

  static SculptManager& sculpt() { return *SculptManager::instance; }
  static SculptPiece& statue() { return *sculpt().currentSculptPiece; }

  // Breaks the first `count` zones of the phase by touch, each once its tool is free again.
  void Break(const char* kind, int count) {
    for (int n = 1; n <= count; ++n) {
      const int before = statue().currentBlocks + statue().currentIces;
      Play(fmt::format("tap {}{}/TapZone\nuntil sculptBroken == {}\nwait 1.1", kind, n, before + 1));
    }
  }
};

TEST_F(SculptTest, TheDrawSkipsTheStatueOfTheLastVisitAndFallsBackToAllWhenNoOtherIsLeft) {
  Play("tap StartPopup/Start");
  platform::Preferences& preferences = engine().platform().preferences;
  const std::vector<Ref<SculptPiece>> all = sculpt().sculptPieces;
  ASSERT_EQ(all.size(), 3);

  preferences.SetString(SculptManager::kLastSculptKey, "Seal");
  std::set<std::string> drawn;
  for (int draw = 0; draw < 40; ++draw) {
    sculpt().SetRandomSculptPiece();
    drawn.insert(statue().node().name);
    preferences.SetString(SculptManager::kLastSculptKey, "Seal");
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Bear", "Swan"}));

  // With one statue, or with every statue but the last one gone, the draw is never empty.
  for (const std::string& only : {"Seal", "Bear"}) {
    sculpt().sculptPieces = {*std::ranges::find(all, only, [](const Ref<SculptPiece>& s) { return s->node().name; })};
    sculpt().currentSculptPiece = nullptr;
    preferences.SetString(SculptManager::kLastSculptKey, only);
    sculpt().SetRandomSculptPiece();
    ASSERT_TRUE(sculpt().currentSculptPiece);
    EXPECT_EQ(statue().node().name, only);
    EXPECT_EQ(preferences.GetString(SculptManager::kLastSculptKey), only);
  }
  sculpt().sculptPieces = all;
}

// The last block and the last chip break a moment after their strokes, by when the finish button may have moved the
// game on: the break then belongs to a phase that is over, and must leave the game where it is.
TEST_F(SculptTest, ALastBreakThatLandsAfterTheFinishButtonMovesNothingOnAndTheEndPaysOnce) {
  const int coins = player().money();
  Play("tap StartPopup/Start\nuntil sculptPhase == 1");
  Break("block", 4);
  Play("tap block5/TapZone\nwait 0.3\ntap PanelSculptGame/Finish\nexpect sculptPhase == 2\nwait 2");
  EXPECT_EQ(statue().currentBlocks, 5);
  EXPECT_EQ(sculpt().currentPhase, Stage::Chisel);

  Break("ice", 3);
  Play("tap ice4/TapZone\nwait 0.2\ntap PanelSculptGame/Finish\nexpect sculptPhase == 3\nwait 2");
  EXPECT_EQ(statue().currentIces, 4);
  EXPECT_EQ(sculpt().currentPhase, Stage::Tear);
  EXPECT_EQ(CountEvents("minigame_completed"), 0);

  Play("tap TearBeat/Tear\nuntil sculptPhase == 4\ntap CoinGiftPopup/Take\nuntil text FinishPopup/Coins 6\nwait 5");
  EXPECT_EQ(player().money(), coins + 6);
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
}

// The exit popup's Stay button lies over the last block: closing the popup must not swing the hammer at it.
TEST_F(SculptTest, APressOnAPopupNeverReachesTheIceBehindIt) {
  Play("tap StartPopup/Start\nuntil sculptPhase == 1");
  Break("block", 4);
  Play("tap PanelSculptGame/Back\nuntil touchable ExitPopup/Stay");

  Node& stay = PanelPopUpsGame::instance->panelExitGame->At("Stay");
  const Vec2 pixel = UiRect::Of(stay).WorldRect().Center();
  const auto behind = engine().physics().Raycast(CameraManager::instance->mainCamera->ScreenPointToRay(pixel));
  ASSERT_TRUE(behind);
  const Node* hit = behind->node.Get();
  if (hit->name == "TapZone") hit = hit->parent();
  ASSERT_EQ(hit->name, "block5") << "the popup's button must lie over the block that comes next";

  const int steps = sculpt().analyticsPhase;
  Play("tap ExitPopup/Stay\nwait 2");
  EXPECT_EQ(statue().currentBlocks, 4);
  EXPECT_EQ(sculpt().analyticsPhase, steps);
  EXPECT_EQ(sculpt().currentPhase, Stage::Hammer);
  Play("tap block5/TapZone\nuntil sculptPhase == 2");
}

}  // namespace
}  // namespace bawl
