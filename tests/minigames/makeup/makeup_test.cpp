// The make-up game, started from the island's selector and played by touch.
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "home/doll/baby_skin_manager.h"
#include "minigames/makeup/make_up_anim_controller.h"
#include "minigames/makeup/make_up_manager.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

// Each test begins inside a running game: the constructor opens it from the selector, presses
// Start and waits a second, so a test can drag items at once.
struct MakeUpTest : IslandTest {
  MakeUpTest() {
    OfferMinigames({Structs::MiniGames::MakeUp});
    Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
    Play("tap StartPopup/Start\nwait 1");
  }

  static MakeUpManager& manager() { return *MakeUpManager::instance; }
  // Fetched anew on each call, so a texture read through it is the one her face wears at that
  // moment.
  static Material& face() { return manager().babySkinManager->faceRenderer->material(); }
  // Where a part of her is on the screen, as a target of a script.
  static std::string PixelOf(const char* part) {
    // Projected through the game's own camera and cut to whole pixels, in the "x,y" form that a
    // drag takes as its target.
    const Vec3 at = manager().cam->WorldToScreenPoint(manager().babySkinManager->node().At(part).Position());
    return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
  }
  // The drop point, 50%,45% of the screen, lies on her face. The two seconds after it let the
  // paint land before a test reads the textures or drags the next item.
  void Paint(const std::string& item) { Play("drag " + item + " 50%,45% 0.6\nwait 2"); }
};

TEST_F(MakeUpTest, EveryMaskAndStickerOfAVisitIsPaintedIntoTheSameTwoTextures) {
  Paint("MaskCat");
  // Holding the shared pointer keeps this texture alive, so a later one cannot take its address
  // and make the pointer comparisons pass by chance.
  const std::shared_ptr<Texture> masks = face().GetTexture("_MainTex");
  // Copied out now, because the next mask is painted into this same texture.
  const Color catPixel = masks->GetPixel(256, 194);
  Paint("MaskTiger");
  EXPECT_EQ(face().GetTexture("_MainTex").get(), masks.get());
  EXPECT_EQ(BabySkinManager::makeUpTexture->get(), masks.get());
  // The tiger in place of the cat, not over it.
  EXPECT_NE(masks->GetPixel(256, 194), catPixel);
  EXPECT_EQ(masks->GetPixel(256, 194), manager().fullFace[2]->texture->GetPixel(256, 194) * Color(1, 1, 1, 1));

  Paint("StickerHeart");
  const std::shared_ptr<Texture> stickers = face().GetTexture("_PlanarMapTex");
  // Without this stop, two null pointers would compare equal below and the test would pass with no
  // sticker layer at all.
  ASSERT_TRUE(stickers);
  Paint("StickerStar");
  Paint("StickerFlower");
  EXPECT_EQ(face().GetTexture("_PlanarMapTex").get(), stickers.get());
  EXPECT_EQ(BabySkinManager::makeUpTextureDetailed->get(), stickers.get());
  EXPECT_EQ(manager().stickersStamped, 3);
}

TEST_F(MakeUpTest, OnlyADropOnHerFacePaints) {
  int reactions = 0;
  const Object watcher;
  EventsManager::OnFacePainted.Subscribe(watcher, [&] { ++reactions; });
  const std::shared_ptr<Texture> clean = face().GetTexture("_MainTex");
  // Her chest, the counter before her, the mirror and the tent.
  for (const std::string& elsewhere :
       {PixelOf("Chest"), std::string("50%,8%"), std::string("30%,70%"), std::string("50%,95%")}) {
    Play("drag MaskCat " + elsewhere + " 0.6\nwait 0.5");
    Play("drag StickerHeart " + elsewhere + " 0.6\nwait 0.5");
  }
  // The pointer shows only that no other texture was put on her face. Paint laid into the same one
  // would leave it unchanged, so the counters are checked too.
  EXPECT_EQ(face().GetTexture("_MainTex").get(), clean.get());
  EXPECT_EQ(manager().masksApplied, 0);
  EXPECT_EQ(manager().stickersStamped, 0);
  EXPECT_EQ(reactions, 0);
}

TEST_F(MakeUpTest, AnItemComesOutOfItsBarOnlyWhenPulledMoreThan115PixelsSideways) {
  const Vec3 cell = engine().scenes().Root().At("Masks/Items/Content/MaskCat").Position();
  const auto pull = [&](float across, float along) {
    const Vec2 to = Vec2(cell) + Vec2(across, along);
    Play("drag MaskCat " + std::to_string(to.x) + "," + std::to_string(to.y) + " 0.5\nwait 0.2");
  };
  // Exactly 115 is still too little: the limit itself does not count as a pull.
  pull(115, 0);
  // Over 300 pixels long in all, but only 100 of them sideways, so the item stays in its bar.
  pull(100, -300);
  EXPECT_EQ(manager().itemsPulled, 0);
  pull(117, 0);
  EXPECT_EQ(manager().itemsPulled, 1);
  // Let go away from her face, it goes back to the pool and paints nothing.
  EXPECT_EQ(manager().pool->UsedObjects(), 0);
  EXPECT_EQ(manager().masksApplied, 0);
}

TEST_F(MakeUpTest, SheNeverAnswersTwiceInARowTheSameWay) {
  const Animator& anim = *manager().babySkinManager->node().Require<MakeUpAnimController>().anim;
  std::vector<std::string> answers;
  for (int i = 0; i < 24; ++i) {
    // The event is cast directly, with no painting, and the triggers are read before another frame
    // can run.
    EventsManager::CastFacePainted();
    for (const char* answer : {"Surprise", "Wink", "Smile"}) {
      if (anim.IsTriggered(ParameterId(answer))) answers.push_back(answer);
    }
    // Time for the animator to use up the trigger. One left set would be counted again on the next
    // turn and push the total past 24.
    Play("wait 0.3");
  }
  // One answer for each cast, neither none nor two at once; it also makes front() and the
  // comparison of neighbours valid.
  ASSERT_EQ(answers.size(), 24);
  EXPECT_NE(answers.front(), "Surprise");
  for (size_t i = 1; i < answers.size(); ++i) EXPECT_NE(answers[i], answers[i - 1]) << i;
}

TEST_F(MakeUpTest, EveryVisitIsCompletedAndOnlyTheExitPopupWipesHerFace) {
  Paint("MaskCat");
  Play(
      "tap PanelMakeUpGame/Back\ntap ExitPopup/Leave\nuntil scene 200-WorldParvenne\ninclude "
      "parts/settle-on-island.play");
  // Leaving through the exit popup has emptied the shared mask texture, yet the visit counts as
  // completed, not abandoned.
  EXPECT_FALSE(*BabySkinManager::makeUpTexture);
  EXPECT_EQ(CountEvents("minigame_completed"), 1);

  Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
  Play("tap StartPopup/Start\nwait 1\ndrag MaskTiger 50%,45% 0.6\nwait 1\ntap PanelMakeUpGame/Camera");
  // Leaving by the camera keeps the mask: the booth still shows the one painted on this second
  // visit.
  Play("until scene 6-Photos\nuntil gone PanelLoading\nexpect boothMask == 1");
  // The count runs over both visits, one from the exit popup and one from the camera.
  EXPECT_EQ(CountEvents("minigame_completed"), 2);
  EXPECT_EQ(CountEvents("minigame_abandoned"), 0);
  EXPECT_EQ(CountEvents("photobooth_opened"), 0);
}

// Begun in her house, the visit may end in the photo booth, which has no song of its own and takes the child home.
struct MakeUpFromHouseTest : IslandTest {
  // Entered from the house instead of the island's selector, so that the way back from the booth
  // leads to 300-Home.
  MakeUpFromHouseTest() {
    OfferMinigames({Structs::MiniGames::MakeUp});
    Play("tap Tusselle/Enter\nuntil scene 300-Home\nuntil gone PanelLoading\ntap PanelGame/Minigame");
    Play("until scene 401-GameMakeUp\nuntil gone PanelLoading\ntap StartPopup/Start\nwait 1");
  }

  static bool Heard(SoundClip song) {
    return std::ranges::any_of(SoundManager::instance->musicChannels(), [&](const SoundChannel& channel) {
      return channel.IsPlaying() && channel.clip() == song;
    });
  }
};

TEST_F(MakeUpFromHouseTest, TheCarnivalSongStopsWhenTheBoothTakesHerHome) {
  // Checked first, since a song that never began would also pass the check for silence at the end.
  ASSERT_TRUE(Heard(SoundBank::makeUpMiniGameSong));
  Play("tap PanelMakeUpGame/Camera\nuntil scene 6-Photos\nuntil gone PanelLoading");
  Play("tap PanelDresserPhotos/Camera\ntap PanelPhotos/Back");
  Play("until scene 300-Home\nuntil gone PanelLoading\nwait 2");
  EXPECT_FALSE(Heard(SoundBank::makeUpMiniGameSong));
  EXPECT_TRUE(Heard(SoundBank::mainThemeSong));
}

}  // namespace
}  // namespace bawl
