/*
 * Plays the menus by script, as a player would, and checks what the panels leave behind. A test
 * opens something through its instance or manager, hands Play a script of taps, waits and
 * expectations, and then looks at the player's record, the logged answers or the current scene.
 * IslandTest has the first run behind it already; the last test uses PlayTest directly because
 * that run is what it examines.
 */
#include "app/common/panel_custom_message.h"
#include "app/common/panel_show_resources.h"
#include "app/common/panel_show_toast.h"
#include "app/data/game_info_manager.h"
#include "app/menu/panel_minigames_selector.h"
#include "app/menu/panel_news.h"
#include "app/settings/panel_rate_us.h"
#include "app/shell/scene_loader.h"
#include "app/world/world_controller.h"
#include "core/events/events_manager.h"
#include "engine/ui/label.h"
#include "home/directors/game_director.h"
#include "home/prompts/interaction_prompt_popup_manager.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Structs::Babies;
using Structs::RateUsStates;
using testing::ElementsAre;

using MenusTest = IslandTest;

TEST_F(MenusTest, ANewMessageReplacesTheOpenOneAndMayComeFromItsCallback) {
  std::string answers;
  // This message is replaced before it is answered, so its callback must never run; "stale " in
  // the answers would give it away.
  PanelCustomMessage::ShowMsg("a", "A", "OK", [&] { answers += "stale "; });
  const auto yes = [&] {
    // The next message is opened while the callback of the present one still runs, and the answer
    // is added only afterwards. The running callback therefore has to outlive its own replacement,
    // and the closing of "b" must not take "c" with it.
    PanelCustomMessage::ShowMsg("c", "C", "OK", nullptr);
    answers += "yes ";
  };
  PanelCustomMessage::ShowMsg("b", "B", "Yes", "No", yes, [&] { answers += "no "; }, nullptr);
  // Message "b" offers Yes and No, so the Ok of "a" must be gone. Tapping Yes brings up "c", which
  // has Ok again and no No.
  Play(R"(expect gone MessageBox/Ok
          expect gone MessageBox/Close
          tap MessageBox/Yes
          expect gone MessageBox/No
          tap MessageBox/Ok
          expect gone MessageBox/Window)");
  EXPECT_EQ(answers, "yes ");
}

TEST_F(MenusTest, ASecondToastGetsItsWholeTime) {
  menu().panelShowToast->ShowToast("first");
  Play("wait 3");
  menu().panelShowToast->ShowToast("second");
  // The second toast is now 2 seconds old, the first would be 5. A toast has to be gone after 3.6,
  // as the last step shows, so a timer left over from the first would have hidden this one.
  Play("wait 2\nexpect text Toast/Text second");
  EXPECT_EQ(menu().panelShowToast->canvasGroup->alpha, 1);
  Play("wait 1.6\nexpect gone Toast");
}

TEST_F(MenusTest, RewardsReportEachArrivalUnlessTheirCounterIsGoneAndThenGoWithIt) {
  // An amount of 0 still makes one arrival, and 100 makes 30, not 100. In the last case the
  // counter is destroyed on the way, and nothing arrives at all.
  const struct {
    int amount;
    bool counterLasts;
    int arrivals;
  } cases[] = {{0, true, 1}, {100, true, 30}, {5, false, 0}};
  PanelShowResources& rewards = *menu().panelShowResources;
  for (const auto& c : cases) {
    Node& counter = rewards.node().AddChild("Counter", {500, 300, 0});
    int arrivals = 0;
    // Notes the number of arrivals at the moment the rewards report that they are done. Its length
    // tells how often that happened, and its value whether it came after the last arrival.
    std::vector<int> finishedAfter;
    rewards.ShowResources(
        Structs::ResourcesAnimated::HappyBurst, Structs::ResourcesAnimation::Curve, c.amount, rewards.Origin(), counter,
        [&] { finishedAfter.push_back(arrivals); }, nullptr, [&] { ++arrivals; }, true, 0);
    Play("wait 0.3");
    if (!c.counterLasts) {
      counter.Destroy();
      // Its icons do not fly on over whatever comes next.
      Play("wait 0.05\nexpect gone Rewards/Picture");
    }
    Play("wait 1.7");
    // About two seconds in, nothing may have arrived yet; the arrivals fall within the two seconds
    // that follow.
    EXPECT_EQ(arrivals, 0);
    Play("wait 2\nexpect gone Rewards/Picture");
    EXPECT_EQ(arrivals, c.arrivals);
    // The expected lists are {1}, {30} and, as the callback stays silent without a counter, an
    // empty one.
    EXPECT_EQ(finishedAfter, std::vector(c.counterLasts ? 1 : 0, c.arrivals));
  }
}

TEST_F(MenusTest, RatingRemembersTheAnswerAndOutlastsItsPanel) {
  // A store that takes two seconds to hand out its ticket, so that the request has to go on after
  // the panel has closed.
  struct SlowStore : ReviewManager {
    Task<std::optional<ReviewInfo>> RequestReviewFlow() override {
      co_await Seconds(2);
      co_return "ticket";
    }
    Task<> LaunchReviewFlow(ReviewInfo info) override {
      launched = info;
      co_return;
    }
    std::string launched;
  };
  const auto store = std::make_shared<SlowStore>();
  // The lambda shares ownership of the store, and the test keeps its own pointer to read what was
  // launched.
  PanelRateUs::instance().makeReviewManager = [store] { return store; };

  PanelRateUs::instance().ShowRateUs();
  Play("tap Question/Like\ntap Liked/Later\nwait 1");
  EXPECT_EQ(player().rateUsManager->rateUsState, RateUsStates::RateUsLater);
  PanelRateUs::instance().ShowRateUs();
  // The question is not asked a second time: the liking from the first round is remembered, and
  // the panel opens at the rating.
  Play("expect gone Question\ntap Liked/Rate\nwait 3\nexpect gone PanelRateUs");
  EXPECT_EQ(store->launched, "ticket");

  // After a restart the state can only come from the save.
  Play("restart\nuntil touchable PanelMain/Map");
  EXPECT_TRUE(player().rateUsManager->IsRateUsCompleted());
}

TEST_F(MenusTest, FeedbackIsTakenAndThankedFor) {
  PanelRateUs::instance().ShowRateUs();
  // The markup is typed on purpose: it must be stored as plain text, exactly as entered.
  Play("tap Question/Dislike\ntap Disliked/Feedback\ntype <i>more cake\ntap Disliked/Send\nuntil visible Toast");
  EXPECT_EQ(PersistentDataObject::instance->GetString(STRING_PARAMS::feedback_text), "<i>more cake");
  EXPECT_TRUE(player().rateUsManager->IsRateUsCompleted());
}

TEST_F(MenusTest, TheNewsLeadToTheNewestIslandWithItsIntro) {
  PanelNews::instance().Setup();
  Play("tap PanelNews/Go\nuntil scene 202-WenlooWorld\nuntil touchable PanelVideoTropical/Pause");
  EXPECT_EQ(*WorldController::latestAccessMethod, WorldController::AccessMethod::panel_news);
}

TEST_F(MenusTest, TheSelectorOpensAgainAndStartsTheGameOfTheCellsHost) {
  OfferMinigames({Structs::MiniGames::Boat, Structs::MiniGames::Cake});
  // The first round only closes the selector, so the second proves that it opens again. Index 1 is
  // the second game offered, Cake, whose host in OfferMinigames is Pimbra.
  for (const char* choice : {"Close", "Minigame[1]"}) {
    PanelMinigamesSelector::instance().Setup();
    Play(std::string("tap PanelMinigamesSelector/") + choice);
  }
  Play("until gone PanelMinigamesSelector\nexpect gone PanelMain\nuntil scene 400-GameCake");
  EXPECT_EQ(GameDirector::instance->idBaby, Babies::Pimbra);
}

TEST_F(MenusTest, PromptsComeOnTwoArrivalsInThreeAndOnlyForADollTheyCanHelp) {
  OfferMinigames({Structs::MiniGames::Cake});
  // Everyone is bored, but only Pimbra has a game; only a doll with none is hungry.
  for (BabyInfo& doll : player().babyManager->babies) {
    doll.boringLevel = 0;
    // At 0.8 a doll is not hungry yet and at 0.79 it is, so the two values lie on either side of
    // the limit.
    doll.hungryLevel = 0.8f;
  }
  player().babyManager->RecordOf(Babies::Yolpa).hungryLevel = 0.79f;

  std::string shown;
  for (int arrival = 0; arrival < 18; ++arrival) {
    InteractionPromptPopupManager::Instance()->TryShowPopup();
    // An open popup is a child of the manager. It has to be counted before the script below closes
    // it.
    shown += InteractionPromptPopupManager::Instance()->node().ChildCount() ? 'x' : '.';
    Play("wait 0.5\nmaybe tap NeedPopup/Close");
  }
  EXPECT_EQ(shown, "xx.xx.xx.xx.xx.xx.");

  // Goes on until a prompt that offers a game is accepted and the scene changes; prompts without
  // that button are closed. The limit of 18 arrivals keeps a failure from looping forever.
  for (int arrival = 0; arrival < 18 && !SceneLoader::instance->IsSwitching(); ++arrival) {
    InteractionPromptPopupManager::Instance()->TryShowPopup();
    Play("wait 0.5\nmaybe tap NeedPopup/Play\nmaybe tap NeedPopup/Close");
  }
  Play("tap StartPopup/Start\ntap PanelCakeGame/Back\ntap ExitPopup/Leave");
  Play("until scene 200-WorldParvenne\ninclude parts/settle-on-island.play");

  // With nobody bored any more, hunger is the only need left, and Yolpa the only doll that has it.
  for (BabyInfo& doll : player().babyManager->babies) doll.boringLevel = 1;
  for (int arrival = 0; arrival < 18 && !SceneLoader::instance->IsSwitching(); ++arrival) {
    InteractionPromptPopupManager::Instance()->TryShowPopup();
    Play("wait 0.5\nmaybe tap NeedPopup/Feed");
  }
  Play("until touchable PanelFeed/Bottle");
  EXPECT_EQ(GameDirector::instance->idBaby, Babies::Yolpa);
}

using FirstRunTest = PlayTest;

TEST_F(FirstRunTest, StepsAreCountedOncePerNewSlideAndNothingIsKeptUntilTheSlidesEnd) {
  const std::string acceptBoth = "tap Terms/Read\ntap Terms/Accept\ntap Privacy/Read\ntap Privacy/Accept\n";
  Play("tap Consent/Refuse");
  // Previous and the second Next lead over slides that were already shown, so they must leave the
  // step where the first Next put it.
  Play(acceptBoth + "tap Dots/Dot[3]\ntap PanelTutorial/Next\ntap PanelTutorial/Previous\ntap PanelTutorial/Next");
  EXPECT_EQ(GameManager::instance->ftueStep, ToInt(FTUE_STEP_NAME::InfoSlide2));

  // The terms have to be accepted again, because the first attempt ended before the slides did and
  // left no save behind.
  Play("restart\n" + acceptBoth + "tap PanelTutorial/Skip\nuntil touchable PanelMain/Map");
  EXPECT_EQ(GameManager::instance->ftueStep, ToInt(FTUE_STEP_NAME::ValleyLoad));
}

}  // namespace
}  // namespace bawl
