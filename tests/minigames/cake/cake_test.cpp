// The cake game and the shell around it, started from the selector and played by touch.
#include <random>

#include "core/events/events_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "home/directors/game_director.h"
#include "minigames/cake/cake_element.h"
#include "minigames/cake/cake_manager.h"
#include "minigames/cake/panel_cake_game.h"
#include "minigames/cake/scroll_view_controller.h"
#include "minigames/panel_pop_ups_game.h"
#include "minigames/vfx_spawner.h"
#include "platform/headless/scripted_microphone.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Structs::CakePhases;

// Opens the cake game as far as its start popup and notes, for each request for an ad, whether a
// minigame was still current. Tests then move through the phases with SkipTo and end with Leave or
// the finish popup.
struct CakeTest : IslandTest {
  CakeTest() {
    Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
    EventsManager::OnWatchInterstitialAd.Subscribe(adWatcher, [this](const std::string&, const std::string&) {
      exitAdsAskedInGame.push_back(GameDirector::instance->currentMinigame != Structs::MiniGames::NoGame);
    });
  }

  static CakeManager& cake() { return *CakeManager::instance; }
  static Node& OnStand(const char* path) { return cake().portaTartas->At(path); }
  platform::ScriptedMicrophone& microphone() {
    // The cast is to a reference, so it throws if the engine runs on any other microphone.
    return dynamic_cast<platform::ScriptedMicrophone&>(engine().platform().microphone);
  }

  // Goes forward only: a phase already reached or passed returns at once. From None the sponge has
  // to be baked first, as the Next button does not lead through that part.
  void SkipTo(CakePhases phase) {
    if (cake().currentPhase == CakePhases::None) Play("include parts/bake-sponge.play");
    while (cake().currentPhase < phase) {
      Play("tap CakeBar/Next");
      // From Blow on there is no Next button to wait for, and waiting would hang the script.
      if (cake().currentPhase < CakePhases::Blow) Play("until touchable CakeBar/Next");
    }
  }
  void Leave() { Play("tap PanelCakeGame/Back\ntap ExitPopup/Leave\nuntil scene 200-WorldParvenne\nwait 3"); }

  // For each ad asked for, whether the game had yet to leave the minigame.
  std::vector<bool> exitAdsAskedInGame;
  // Members are destroyed in reverse order, so the watcher goes before the list that its handler
  // writes to.
  const Object adWatcher;
};

TEST_F(CakeTest, AnEggLetGoFliesHomeAndOnlyAnUnbrokenSecondOfShakingMixes) {
  Play("tap StartPopup/Start\nwait 2.5");
  const Node& egg = cake().cakeElementsInScene.front()->node();
  const Vec3 home = egg.Position();
  Play("drag Egg 20%,80% 0.4");
  EXPECT_GT(egg.Position().y, home.y + 0.1f);
  Play("wait 1.1");
  // Let go away from the bowl, the egg must be back within 1.1 seconds, and exactly where it was
  // picked up.
  EXPECT_LT(glm::distance(egg.Position(), home), 1e-4f);

  Play("repeat drag Egg Bowl 0.5 ; wait 3 until cakePhase == 2\nwait 2\ndrag Milk Bowl 0.5\ndrag Flour Bowl 0.5");
  // Even this long hold, made as the phase opens, does not mix; the phase is still 3 further down.
  // Two holds of 0.8 seconds do not add up to the second needed, while a single one of 1.1 does.
  Play("until cakePhase == 3\nhold 50%,50% 2\nexpect visible MixHint\nwait 1");
  Play("hold 50%,50% 0.8\nhold 50%,50% 0.8\nwait 5\nexpect cakePhase == 3\nhold 50%,50% 1.1\nuntil cakePhase == 4");
}

TEST_F(CakeTest, AColourPaintsOnlyTheFloorUnderTheFingerAndEachFloorKeepsOneCream) {
  SkipTo(CakePhases::Colors);
  // The pink is dropped on the middle floor and the mint beside the cake, so only the middle
  // material may carry the colour.
  Play("drag CakeBar/IcingPink CakeStand/Middle 0.5\ndrag CakeBar/IcingMint 10%,70% 0.5");
  for (const Ref<MeshRenderer>& floor : cake().cakeBase->meshRenderers) {
    EXPECT_EQ(floor->sharedMaterial()->Has("_MainCol"), floor->node().name == "Middle");
  }
  EXPECT_EQ(cake().cakeElementsInScene.size(), 1);

  SkipTo(CakePhases::Syrup);
  // Let go over the bar, the cream is not placed. On a floor that already has one, the newer cream
  // replaces the older, so chocolate drives out vanilla.
  Play("drag CakeBar/CreamVanilla CakeBar/CreamChocolate 0.5\nexpect gone CakeStand/CreamVanilla");
  Play("wait 1\ndrag CakeBar/CreamVanilla CakeStand/Middle 0.5\ndrag CakeBar/CreamChocolate CakeStand/Middle 0.5");
  Play("expect gone CakeStand/CreamVanilla");
  // Picked up again, it may go back where it was, or move on and leave that floor free.
  Play("hold CakeStand/CreamChocolate/Body 0.3\ndrag CakeStand/CreamChocolate/Body CakeStand/Top 0.5");
  Play("drag CakeBar/CreamCaramel CakeStand/Middle 0.5\nexpect visible CakeStand/CreamChocolate");
  EXPECT_NEAR(OnStand("CreamChocolate/Body").Position().y, OnStand("Top").Position().y, 1e-4f);
  // Chocolate moved to the top and caramel took the freed middle; the replaced vanilla must not be
  // counted any more.
  EXPECT_EQ(cake().cakeSyrups.size(), 2);
}

TEST_F(CakeTest, AFreshRingTurnsWithTheFingerButStaysSquareWithAHeart) {
  SkipTo(CakePhases::Floors);
  Play("tap CakeBar/FloorsHeart");
  SkipTo(CakePhases::Decoration);
  // The path crosses the stand from left to right before it ends on the middle floor, which gives
  // the ring something to turn with.
  Play("drag CakeBar/RingRibbon 30%,45% CakeStand/Bottom 70%,45% CakeStand/Middle 1");
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  const auto alike = [](Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; };
  // The ring's root has turned, but its body must still match the cake, or its corners would not
  // line up with the heart.
  EXPECT_FALSE(alike(OnStand("RingRibbon").LocalRotation(), kNoRotation));
  EXPECT_TRUE(alike(OnStand("RingRibbon/Body").Rotation(), cake().cakeBase->node().Rotation()));
}

// Where the screen has room the bar shows every piece of the phase, with no empty tray beside them; where it has not,
// it takes what the Next button leaves and scrolls. Either way the two stand centred, and they follow the window.
TEST_F(CakeTest, TheBarIsAsWideAsItsPiecesNeedUpToTheScreen) {
  const PanelCakeGame& panel = *engine().scenes().FindAll<PanelCakeGame>().at(0);
  // Checks the order from left to right, safe edge, tray, button, safe edge, and then whether the
  // pieces scroll as expected.
  const auto expectFitted = [&](const char* where, bool scrolls) {
    SCOPED_TRACE(where);
    const Rect safe = UiRect::Of(*panel.bottomBarParent).WorldRect();
    const Rect tray = panel._bottomBarRt->WorldRect();
    const Rect next = UiRect::Of(panel.buttonNext->node()).WorldRect();
    Rect last{};
    // Keeps the rectangle of the last child, which marks where the pieces end within the tray.
    for (Node& field : panel.selectablePiecesHolder->Children()) last = UiRect::Of(field).WorldRect();
    EXPECT_GE(tray.min.x, safe.min.x);
    EXPECT_LT(tray.max.x, next.min.x);
    EXPECT_LE(next.max.x, safe.max.x);
    // The button breathes a little about its centre.
    EXPECT_NEAR(tray.min.x + next.max.x, safe.min.x + safe.max.x, next.Size().x / 20);
    EXPECT_EQ(panel._scrollViewController->scrollRect->Range() > 0, scrolls);
    // Without scrolling, less than a quarter of a piece's width may be left empty at the end.
    if (!scrolls) EXPECT_LT(tray.max.x - last.max.x, last.Size().x / 4);
  };

  Play("resize 2400 1080\nwait 0.2");
  SkipTo(CakePhases::Floors);
  expectFitted("five floors, wide", false);
  SkipTo(CakePhases::Colors);
  expectFitted("eight icings, wide", false);
  // The phase stays the same while the window narrows, so the bar already on show has to be fitted
  // again.
  Play("resize 1024 768\nwait 0.2");
  expectFitted("eight icings, 4:3", true);
  SkipTo(CakePhases::BabyDecoration);
  expectFitted("seven figures, 4:3", true);
  Play("resize 2400 1080\nwait 0.2");
  expectFitted("seven figures, wide", false);
  SkipTo(CakePhases::Topping);
  expectFitted("five toppings, wide", false);
}

TEST_F(CakeTest, ToppingsAndTheCandleEndOnTheTopWhereverTheyAreLetGo) {
  SkipTo(CakePhases::Topping);
  // Copied before anything is dropped, so the cake's top has to stay in place for the comparisons
  // to hold.
  const Vec3 top = cake().cakeBase->topPoint->Position();
  Play("drag CakeBar/ToppingCherries 20%,50% 0.5");
  EXPECT_LT(glm::distance(OnStand("ToppingCherries/Body").Position(), top), 0.002f);

  // The tap picks the cake while the candle is still in the air.
  SkipTo(CakePhases::Candles);
  Play("drag CakeBar/CandleSky 10%,90% 0.5\ntap CakeStand/Bottom\ntap CakeStand/Bottom\nwait 0.6");
  EXPECT_LT(glm::distance(OnStand("CandleSky/Body").Position(), top), 1e-4f);
  // The taps on the cake must not stop the candle's flight, nor place the cake in its stead.
  EXPECT_TRUE(cake().cakeCandles->isPlaced);
  EXPECT_FALSE(cake().cakeBase->isPlaced);
}

// What a phone hears: the hiss of a quiet room, about 50 dB down, then a child blowing at it for a second: rumbling
// noise that swells in a tenth of a second, gusts and dies away, and now and then clips.
std::vector<float> QuietRoomThenABreath(float roomSeconds, float breathSeconds) {
  constexpr float kRate = platform::Microphone::kSampleRate;
  // A fixed seed gives the same tape at each run, so the detector's answer does not change from
  // one run to the next.
  std::mt19937 chance(7);
  std::normal_distribution<float> noise(0, 1);
  std::vector<float> tape;
  float rumble = 0;
  // The room is heard before and after the breath: 1.5 and 1.2 seconds make a tape of 4.2. Time t
  // is 0 where the breath begins.
  for (int i = 0; i < (2 * roomSeconds + breathSeconds) * kRate; ++i) {
    const float t = i / kRate - roomSeconds;
    float sample = 0.003f * noise(chance);
    if (t >= 0 && t < breathSeconds) {
      // Moves 15 percent of the way to each new random value, which smooths the hiss into a lower
      // rumble.
      rumble += 0.15f * (noise(chance) - rumble);
      // The least of the three wins: half strength 0.06 seconds in, full after 0.12, and half
      // again 0.1 seconds before the end.
      const float swell = std::min({1.0f, t / 0.12f, (breathSeconds - t) / 0.2f});
      const float gusts = 0.8f + 0.2f * std::sin(2 * kPi * 5 * t);
      sample = std::clamp(sample + 2 * swell * gusts * rumble, -1.0f, 1.0f);
    }
    tape.push_back(sample);
  }
  return tape;
}

TEST_F(CakeTest, ABreathRecordedInAQuietRoomBlowsTheCandleOutAndLeavingAtOnceStillPays) {
  // The tape must be in place before the blowing phase starts to record.
  microphone().tape = QuietRoomThenABreath(1.5f, 1.2f);
  microphone().permitted = true;
  const int coins = player().money();

  SkipTo(CakePhases::Blow);
  // At 1.45 seconds the breath has not begun and the phase must still be 12. The short patience
  // then requires the candle to go out within 1.2 seconds, so a late detection fails too.
  Play(
      "wait 1.45\nexpect gone MicrophonePopup\nexpect cakePhase == 12\npatience 1.2\nuntil cakePhase == 13\npatience "
      "30");
  EXPECT_FALSE(microphone().IsRecording());
  Leave();
  Play("expect gone CoinGiftPopup");
  // The coins come although the child left before the gift popup, which must not follow onto the
  // island.
  EXPECT_EQ(player().money(), coins + 6);
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
  EXPECT_EQ(CountEvents("minigame_abandoned"), 0);
}

TEST_F(CakeTest, WithNoMicrophoneATapBlows) {
  microphone().present = false;
  SkipTo(CakePhases::Blow);
  // The 15 seconds show that without a microphone the candle does not go out by itself; it waits
  // for the tap.
  Play("tap MicrophonePopup/Agree\nwait 15\nexpect visible TapHint\ntap 50%,50%\nexpect cakePhase == 13");
  Play("tap CoinGiftPopup/Take\ntap FinishPopup/Leave\nuntil scene 200-WorldParvenne");
  // The finish popup asks for the ad before it leaves.
  EXPECT_EQ(exitAdsAskedInGame, std::vector{true});
  EXPECT_EQ(CountEvents("minigame_abandoned"), 0);
}

TEST_F(CakeTest, AMicrophoneThatStopsGivesWayToTheTap) {
  microphone().permitted = true;
  SkipTo(CakePhases::Blow);
  // While the microphone records, a tap does nothing and the phase stays 12. Once it has stopped,
  // the same tap blows the candle out.
  Play("wait 1\ntap 50%,50%\nexpect cakePhase == 12");
  microphone().Stop();
  Play("wait 0.5\ntap 50%,50%\nexpect cakePhase == 13");
}

TEST_F(CakeTest, GivingUpIsReportedOnceAndStopsTheMicrophone) {
  microphone().permitted = true;
  SkipTo(CakePhases::Blow);
  ASSERT_TRUE(microphone().IsRecording());
  Leave();
  EXPECT_FALSE(microphone().IsRecording());
  EXPECT_EQ(CountEvents("minigame_abandoned"), 1);
  // The exit popup leaves first, and asks for the ad after.
  EXPECT_EQ(exitAdsAskedInGame, std::vector{false});
}

TEST_F(CakeTest, TheKitchenHearsNoFingerBeforeTheStartNorOneThatBeganOnTheInterfaceButTheBars) {
  int downs = 0, helds = 0, ups = 0;
  const Object listener;
  EventsManager::OnTouchDown.Subscribe(listener, [&](const Ray&) { ++downs; });
  EventsManager::OnTouch.Subscribe(listener, [&](const Ray&) { ++helds; });
  EventsManager::OnTouchUp.Subscribe(listener, [&] { ++ups; });
  // Adds up the three counts and sets them back to 0 in one go, so each check covers just what
  // came after the one before.
  const auto heard = [&] { return std::exchange(downs, 0) + std::exchange(helds, 0) + std::exchange(ups, 0); };

  Play("tap 8%,50%\ndrag 10%,12% 90%,12% 0.5\ntap 92%,88%\nexpect visible StartPopup/Start");
  EXPECT_EQ(heard(), 0) << "under the start popup";
  // Nor when nothing of the interface is in the way: the start tap opens the kitchen, not the popup going.
  PanelPopUpsGame::instance->panelInitGame->SetActive(false);
  Play("tap 50%,50%");
  EXPECT_EQ(heard(), 0) << "before the start tap";
  PanelPopUpsGame::instance->panelInitGame->SetActive(true);
  Play("include parts/bake-sponge.play");
  EXPECT_GT(downs, 3) << "the eggs and the rest were carried to the bowl";
  heard();

  // The middle tap lands outside the exit popup's buttons while the popup is open; it must not
  // reach the kitchen behind.
  Play("tap PanelCakeGame/Back\ntap 50%,90%\ntap ExitPopup/Stay\nwait 0.5");
  EXPECT_EQ(heard(), 0) << "the close button and the exit popup";
  Play("tap 50%,50%");
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  heard();

  // Any taps on Next made here come after the counts were cleared, so exactly one touch below
  // means that the button is not heard, while a piece in the same bar is.
  SkipTo(CakePhases::Colors);
  Play("drag CakeBar/IcingPink CakeStand/Bottom 0.5");
  EXPECT_EQ(downs, 1) << "a piece pulled out of the bar";
  EXPECT_GT(helds, 5);
}

TEST_F(CakeTest, ARunEndsOnceWhateverAsksForTheFinishAgain) {
  microphone().present = false;
  const int coins = player().money();
  SkipTo(CakePhases::Blow);
  Play("tap MicrophonePopup/Agree\nwait 1\ntap 50%,50%\nexpect cakePhase == 13");
  // Asked for once while the gift is still open and once after it was taken. Neither may bring a
  // second gift, which would show as more than 6 coins.
  cake().panelCake->ShowPanelFinishGame(0);
  Play("tap CoinGiftPopup/Take\nwait 3\nexpect gone CoinGiftPopup");
  cake().panelCake->ShowPanelFinishGame(0);
  Play("wait 3\nexpect gone CoinGiftPopup\ntap FinishPopup/Leave\nuntil scene 200-WorldParvenne");
  EXPECT_EQ(player().money(), coins + 6);
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
}

TEST_F(CakeTest, TheSuccessEffectsPoolGrowsWhenItMustAndTakesThemAllBack) {
  const auto& pool = *engine().scenes().FindAll<VfxSpawner>().at(0)->pool;
  // All are asked for within one frame, so none can be returned in time to serve another.
  for (int burst = 0; burst < 11; ++burst) EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
  EXPECT_EQ(pool.UsedObjects(), 11);
  Play("wait 3.1");
  // All 11 must be free again, including those that were added when the pool grew.
  EXPECT_EQ(pool.AvailableObjects(), 11);
}

}  // namespace
}  // namespace bawl
