// The ice sculpture, started from the selector and played by touch: the statue drawn for a visit, what a late break
// may move on, and presses that begin on a popup.
#include "app/sound/sound_manager.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "home/cameras/camera_manager.h"
#include "minigames/panel_pop_ups_game.h"
#include "minigames/sculpt/sculpt_manager.h"
#include "minigames/sculpt/sculpt_piece.h"
#include "platform/files.h"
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

  // The lines of the analytics log whose event is so named.
  std::vector<std::string> Events(const std::string& name) const {
    std::istringstream log(platform::ReadFile(session.device.paths.data / "analytics.jsonl").value_or(""));
    std::vector<std::string> found;
    for (std::string line; std::getline(log, line);) {
      if (line.find("\"name\":\"" + name + '"') != line.npos) found.push_back(line);
    }
    return found;
  }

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

// Leaving mid-game is an abandoned run of Brimmory's game, and no completed one.
TEST_F(SculptTest, LeavingInTheChiselPhaseIsReportedAsAbandoned) {
  Play("tap StartPopup/Start\nuntil sculptPhase == 1\ntap PanelSculptGame/Finish\nexpect sculptPhase == 2");
  Play("tap ice1/TapZone\nwait 0.3\ntap PanelSculptGame/Back\ntap ExitPopup/Leave\nuntil scene 200-WorldParvenne");
  const std::vector<std::string> abandoned = Events("minigame_abandoned");
  ASSERT_EQ(abandoned.size(), 1);
  EXPECT_NE(abandoned[0].find(R"("game_id":"Sculpture","house_id":"Brimmory")"), std::string::npos) << abandoned[0];
  EXPECT_EQ(CountEvents("minigame_completed"), 0);
}

// The second praise line comes with the finish popup, 3 s after the end. A child who leaves before then takes the coins
// along, but the line belongs to the game and must not be heard on the island.
TEST_F(SculptTest, LeavingBeforeTheFinishPopupLeavesNoPraiseToFollow) {
  Play("tap StartPopup/Start\nuntil sculptPhase == 1\ntap PanelSculptGame/Finish\ntap PanelSculptGame/Finish");
  Play("tap TearBeat/Tear\nuntil sculptPhase == 4");
  // The first line, at once, has started by now; any praise that starts from here on is the second.
  const std::vector<SoundChannel>& channels = SoundManager::instance->effectChannels();
  std::vector<uint64_t> before;
  for (const SoundChannel& channel : channels) before.push_back(channel.ticket());
  using SB = SoundBank;
  const auto praiseStarted = [&] {
    for (size_t i = 0; i < channels.size(); ++i) {
      if (channels[i].ticket() == before[i]) continue;
      for (const SB::LocalizeAudioClip line :
           {SB::voiceVeryGood, SB::voiceWowAmazing, SB::voiceNice, SB::voiceNice2, SB::voiceNice3, SB::voiceNice4,
            SB::voiceNice5, SB::voiceCongratulations}) {
        if (channels[i].clip() == line.GetClip()) return true;
      }
    }
    return false;
  };
  Play("tap PanelSculptGame/Back\ntap ExitPopup/Leave");
  for (int frame = 0; frame < 60 * 6; ++frame) {
    Play("wait 0.0167");
    ASSERT_FALSE(praiseStarted()) << "a praise line was heard after the game was left";
  }
  EXPECT_EQ(engine().scenes().LoadedNames().back(), "200-WorldParvenne");
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
  EXPECT_EQ(CountEvents("minigame_abandoned"), 0);
}

}  // namespace
}  // namespace bawl
