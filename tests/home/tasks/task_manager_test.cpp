/*
 * Drives the daily tasks through their life: progress up to a target, one payment, a reset at
 * local midnight and recovery from unreadable saved text. Tests change the manager, then relaunch
 * to see what was kept.
 */
#include "home/tasks/task_manager.h"

#include "tests/support/player_test.h"

namespace bawl {
namespace {

using namespace std::chrono_literals;

class TaskManagerTest : public PlayerTest {
 protected:
  static TaskManager& manager() { return *TaskManager::instance; }
  // The list is indexed by the type's number, and at() throws if the list is too short.
  static const TaskProgress& task(TaskType type) { return manager().tasks.at(ToInt(type)); }
};

TEST_F(TaskManagerTest, ProgressStopsAtTheTargetIsReportedOnceAndIsSaved) {
  for (int meal = 0; meal < 6; ++meal) {
    // Asked before each increase, so it first turns true in the sixth pass, when five meals are
    // counted. The sixth meal must change nothing.
    EXPECT_EQ(manager().IsPendingCollection(), meal == 5);
    manager().IncreaseProgress(TaskType::Feed);
  }
  EXPECT_THAT(TakeAnalytics(),
              testing::ElementsAre(R"({"name":"task_complete_requirements","params":{"source":"Feed"}})"));
  Relaunch();
  EXPECT_EQ(task(TaskType::Feed).currentProgress, 5);
  EXPECT_THAT(player().taskDataJson,
              testing::StartsWith(R"({"tasks":[{"type":0,"currentProgress":0,"maxProgress":5,"isCollected":false},{)"));
}

TEST_F(TaskManagerTest, ATaskIsPaidOnceWhenTheChildTakesTheCoins) {
  const Promised<int> taken;
  // The coins stay on offer until the promise is delivered, so both calls below arrive while the
  // first is still unpaid.
  manager().presentCoins = [&](int) { return taken.Get(); };
  manager().IncreaseProgress(TaskType::Cinema);
  manager().CollectTask(TaskType::Cinema, 10);
  manager().CollectTask(TaskType::Cinema, 10);
  RunFrames();
  EXPECT_EQ(player().money(), 0);

  taken.Deliver(10);
  RunFrames();
  Relaunch();
  manager().CollectTask(TaskType::Cinema, 10);
  EXPECT_EQ(player().money(), 10);
  EXPECT_EQ(task(TaskType::Global).currentProgress, 1);
  EXPECT_FALSE(manager().IsPendingCollection());
}

TEST_F(TaskManagerTest, TasksStartAfreshAfterLocalMidnight) {
  device.clock.SetLocalOffset(2h);
  // With the offset of two hours this is 23:59 local time, one minute before the reset; by UTC it
  // would be over two hours.
  device.clock.SetUtcNow(std::chrono::sys_days(2026y / 12 / 31) + 21h + 59min);
  Relaunch();
  manager().IncreaseProgress(TaskType::Sleep);
  EXPECT_EQ(manager().timeToReset(), 1min);
  EXPECT_FALSE(manager().CheckAndApplyDailyReset());
  device.clock.Skip(1min);
  EXPECT_TRUE(manager().CheckAndApplyDailyReset());
  EXPECT_EQ(task(TaskType::Sleep).currentProgress, 0);

  manager().IncreaseProgress(TaskType::Sleep);
  // The clock now shows the local day before the one saved, which must not count as a new day.
  // Adding 48 hours lands one day after it, and the list starts afresh.
  device.clock.Skip(-24h);
  Relaunch();
  EXPECT_EQ(task(TaskType::Sleep).currentProgress, 1);
  device.clock.Skip(48h);
  Relaunch();
  EXPECT_EQ(task(TaskType::Sleep).currentProgress, 0);
}

TEST_F(TaskManagerTest, ATextThatDoesNotParseGivesTheDaysFreshList) {
  const std::string fresh = manager().DataToJson();
  // In turn: text cut short, no list, no object, an entry that is no object, and a type of the
  // wrong kind.
  for (const char* text :
       {R"({"tasks":[{"type":0,)", "{}", "7", R"({"tasks":[3]})", R"({"tasks":[{"type":"Feed"}]})"}) {
    player().taskDataJson = text;
    PlayerManager::Save();
    Relaunch();
    EXPECT_EQ(manager().DataToJson(), fresh) << text;
  }
}

}  // namespace
}  // namespace bawl
