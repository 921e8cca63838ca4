/*
 * Bakes a tiny project in a temporary folder and checks which jobs run, what they leave behind and
 * how failures are reported. Each test edits files or jobs, calls Run and compares the names of
 * the jobs that ran. The folder and its baked assets last from one Run to the next within a test,
 * so every expectation depends on the runs before it.
 */
#include "art/baker/baker.h"

#include <gmock/gmock.h>

#include <mutex>
#include <set>
#include <thread>

#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace bawl::art {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A model made from a drawing with a kit, and a portrait of it that is made on the main thread.
class BakerTest : public testing::Test {
 protected:
  BakerTest() {
    Edit("art/ball.cpp", "#include \"art/kit.h\"\n");
    Edit("art/kit.h", "");
    Edit("art/kit.cpp", "");
    Edit("art/ball.txt", "round");
    Edit("data/table.json", "{}");
    // The portrait stands first in the list but needs the model, so the order has to come from its
    // after entry, which matches models/ball by the start of its name.
    jobs = {{.name = "portrait",
             .after = {"models/"},
             .needsGraphics = true,
             .run =
                 [main = std::this_thread::get_id()](Oven& oven) {
                   // The fixture is built on the main thread, so its id is taken here and compared
                   // when the job runs, although the bake has three threads.
                   EXPECT_EQ(std::this_thread::get_id(), main);
                   oven.Write("portrait", "of " + oven.ReadAsset(oven.ingredients().at(0)));
                 }},
            {.name = "models/ball",
             .inputs = {"art/ball.txt"},
             .run = [](Oven& oven) { oven.Write("models/ball", oven.ReadSource("art/ball.txt")); },
             .source = "art/ball.cpp"}};
  }

  void Edit(const std::string& file, std::string_view text) { platform::WriteFile(folder.path() / file, text); }
  std::optional<std::string> Asset(const std::string& path) { return platform::ReadFile(options.assets / path); }

  // The names of the jobs that ran.
  std::set<std::string> Run() {
    std::set<std::string> ran;
    Cookbook book(folder.path());
    for (const Job& job : jobs) book.Add(job);
    // The callback refers to a local set, so it is good only until Run returns. Each Run puts in a
    // new one before it bakes.
    options.onProgress = [&](const std::string& job, auto...) { ran.insert(job); };
    failures = Bake(book, options).failures;
    return ran;
  }

  platform::TemporaryFolder folder;
  BakeOptions options{.assets = folder.path() / "build/assets", .threads = 3};
  std::vector<Job> jobs;
  std::vector<std::string> failures;
};

TEST_F(BakerTest, BakesOnlyWhatAChangeReaches) {
  EXPECT_THAT(Run(), ElementsAre("models/ball", "portrait"));
  // No job makes this file: it gets from data to the assets by itself.
  EXPECT_EQ(Asset("data/table.json"), "{}");
  EXPECT_THAT(Run(), IsEmpty());

  // The ball's source includes only kit.h, yet a change to kit.cpp has to reach it.
  Edit("art/kit.cpp", "// The ball comes out the same, so its portrait stands.");
  EXPECT_THAT(Run(), ElementsAre("models/ball"));
  Edit("art/ball.txt", "oval");
  EXPECT_THAT(Run(), ElementsAre("models/ball", "portrait"));
  EXPECT_EQ(Asset("portrait"), "of oval");
  fs::remove(options.assets / "portrait");
  EXPECT_THAT(Run(), ElementsAre("portrait"));
}

TEST_F(BakerTest, RemovesWhatNoJobMakesAnyMore) {
  Run();
  // With the portrait gone, jobs[0] is the model.
  jobs.erase(jobs.begin());
  jobs[0].run = [](Oven& oven) { oven.Write("models/sphere", "round"); };
  // The source changes along with the lambda, so that the job counts as changed.
  Edit("art/ball.cpp", "// Renamed.");
  Run();
  EXPECT_FALSE(Asset("portrait"));
  EXPECT_FALSE(Asset("models/ball"));
  EXPECT_TRUE(Asset("models/sphere"));
}

TEST_F(BakerTest, AFailureIsReportedHoldsBackOnlyWhatNeedsItAndIsTriedAgain) {
  fs::remove(folder.path() / "art/ball.txt");
  jobs.push_back({.name = "tune", .run = [](Oven& oven) { oven.Write("tune", "la"); }});
  // The model fails and the portrait waits for it, so neither is among the jobs that ran, and only
  // the model is reported.
  EXPECT_THAT(Run(), ElementsAre("tune"));
  EXPECT_THAT(failures, ElementsAre(HasSubstr("models/ball: cannot read")));

  Edit("art/ball.txt", "round");
  jobs.push_back({.name = "echo", .after = {"tune"}, .run = [](Oven& oven) { oven.Write("tune", "la la"); }});
  EXPECT_THAT(Run(), ElementsAre("models/ball", "portrait"));
  EXPECT_THAT(failures, ElementsAre("echo: tune is also made by tune"));

  // jobs[1] is the model, which now waits for the portrait that waits for it. Such a circle throws
  // instead of being listed as a failure.
  jobs[1].after = {"portrait"};
  EXPECT_THROW(Run(), std::runtime_error);
}

TEST_F(BakerTest, TheStoreSparesASecondCheckoutButTakesNothingFromAnOutdatedBaker) {
  options.store = folder.path() / "store";
  options.only = "ball";
  // A baker built before the sources were written is outdated. It still bakes, but the next run
  // must make the ball again instead of taking this one from the store.
  options.bakerBuilt = fs::file_time_type::min();
  EXPECT_THAT(Run(), ElementsAre("models/ball"));

  options.only = "";
  options.bakerBuilt = fs::file_time_type::max();
  EXPECT_THAT(Run(), ElementsAre("models/ball", "portrait"));

  // A new assets folder starts empty, and the store fills it without running a job.
  options.assets = folder.path() / "elsewhere/assets";
  EXPECT_THAT(Run(), IsEmpty());
  EXPECT_EQ(Asset("portrait"), "of round");
}

}  // namespace
}  // namespace bawl::art
