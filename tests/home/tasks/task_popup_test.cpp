// The daily tasks' popup, played by touch.
#include "home/tasks/task_popup.h"

#include "cinema/game_data_manager.h"
#include "engine/ui/graphic.h"
#include "home/directors/game_director.h"
#include "home/directors/visit.h"
#include "home/tasks/task_manager.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using TaskPopupTest = IslandTest;

TEST_F(TaskPopupTest, AfterMidnightRowsAndBadgeStartAfresh) {
  // One visit fills the cinema task, while Play needs two. Once the cinema is collected, Play is
  // still waiting and keeps the badge visible.
  for (TaskType done : {TaskType::Cinema, TaskType::Play, TaskType::Play})
    TaskManager::instance->IncreaseProgress(done);
  Play("tap PanelMain/Tasks\ntap Rows/Cinema/Collect\ntap Take\nuntil visible Rows/Cinema/Collected");
  const CanvasGroup& row = menu().taskPopup->node().At("Cinema/Row").Require<CanvasGroup>();
  EXPECT_LT(row.alpha, 1);

  // The row is held by reference from before, so its dimming has to be undone on the same node
  // when the new day's list is shown.
  Play("tap TaskPopup/Close\nexpect visible Tasks/Badge\nskip 1440\ntap PanelMain/Tasks");
  Play("expect text Rows/Play/Count 0/2\nexpect visible Rows/Cinema/Go\nexpect gone Tasks/Badge");
  EXPECT_EQ(row.alpha, 1);
}

TEST_F(TaskPopupTest, AShortCutNeedsADollInWantAndAnIsland) {
  // At 0.9 no doll is tired enough, so the shortcut does nothing and the row stays touchable. One
  // doll at 0.5 is enough to be chosen.
  for (BabyInfo& doll : player().babyManager->babies) doll.sleepLevel = 0.9f;
  Play("tap PanelMain/Tasks\ntap Rows/Sleep/Go\nwait 3\nexpect touchable Rows/Sleep/Go");

  player().babyManager->RecordOf(Structs::Babies::Tumbery).sleepLevel = 0.5f;
  Play("tap Rows/Sleep/Go\nuntil visible PanelLoading\nuntil gone PanelLoading\nexpect gone TaskPopup");
  EXPECT_EQ(visit::Baby(), Structs::Babies::Tumbery);

  // The popup is switched on by hand because it is closed inside a house. Neither shortcut may
  // then bring up the island's panels.
  menu().taskPopup->node().SetActive(true);
  Play("tap Rows/Feed/Go\ntap Rows/Play/Go\nwait 4\nexpect gone PanelMain\nexpect gone PanelMinigamesSelector");
}

TEST_F(TaskPopupTest, AChildWhoRunsIntoAHouseIsOfferedTheTasksWhenBackOnTheIsland) {
  Play("restart\nuntil scene 200-WorldParvenne\nuntil gone PanelLoading\nexpect gone TaskPopup");
  // The house is entered as soon as the loading panel is gone, before the popup has appeared. The
  // offer must wait through the visit rather than open indoors or be lost.
  ASSERT_TRUE(GameDirector::instance->EnterHouse(true, 300, Structs::Babies::Pimbra));
  Play("until scene 300-Home\nuntil gone PanelLoading\nexpect gone TaskPopup");
  Play("tap PanelGame/Home\nuntil touchable TaskPopup/Close");
}

TEST_F(TaskPopupTest, TheCinemaAndTheGamesAreReachedByTheirShortCutsAndCount) {
  GameDataManager& cinema = *GameDataManager::instance;
  // Both flags must be false, or the cinema could count as open and the refusal would not be
  // tested.
  cinema.ignoreCinemaActiveCheckInEditor = cinema.IsCinemaActive = false;
  Play("tap PanelMain/Tasks\ntap Rows/Cinema/Go\nwait 4\nexpect scene 200-WorldParvenne");

  cinema.IsCinemaActive = true;
  Play("tap PanelMain/Tasks\ntap Rows/Cinema/Go\nuntil scene 5-Cinema\nuntil filmTime > 0.5");
  Play("expect gone TaskPopup\nexpect gone PanelMain\ntap BackCinema/Back\ninclude parts/back-to-island.play");

  // Starting the film was enough to fill the cinema task, although it was left early.
  Play("tap PanelMain/Tasks\nexpect visible Rows/Cinema/Collect\ntap Rows/Play/Go\nexpect gone TaskPopup");
  // The game is left through the exit popup, unfinished, and still counts as one of the two.
  Play("tap PanelMinigamesSelector/Minigame\ntap StartPopup/Start\ntap PanelCakeGame/Back\ntap ExitPopup/Leave");
  Play("include parts/back-to-island.play\ntap PanelMain/Tasks\nexpect text Rows/Play/Count 1/2");
}

TEST_F(TaskPopupTest, EveryDollCanBeVisitedByAShortCut) {
  for (BabyInfo& hungry : player().babyManager->babies) {
    SCOPED_TRACE(ToString(hungry.babyName));
    // Just one doll is in want in each pass, so the shortcut has a single right answer. Dolls from
    // earlier passes are filled again here.
    for (BabyInfo& doll : player().babyManager->babies) doll.hungryLevel = &doll == &hungry ? 0.5f : 1;
    Play("tap PanelMain/Tasks\ntap Rows/Feed/Go\ntap PanelFeed/Back");
    // A wrong house ends the test at once, since the passes after it would start from a muddled
    // state.
    ASSERT_EQ(visit::Baby(), hungry.babyName);
    Play("tap PanelGame/Home\nuntil visible PanelMain/Tasks\ninclude parts/settle-on-island.play");
  }
}

}  // namespace
}  // namespace bawl
