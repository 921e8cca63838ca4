/*
 * Serves lists of apps and their banner pictures from a loopback server and checks which of them
 * the More Apps button offers, in what order and at what cost. Offered() is the common path: it
 * sets the list, runs the loading routine to its end, then shows, taps and closes banners until
 * none is ready, and returns the addresses opened. Repeated calls in one test share the device and
 * so its cache, which several tests rely on. The region rules are checked separately, as a plain
 * function.
 */
#include "services/ads/more_apps_button.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "platform/files.h"
#include "scenes/services/ad_screens.h"
#include "services/ads/region.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace bawl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RegionTest, TheFirstMatchingRuleWins) {
  // Language, culture, expected code. Order and case matter: "gl-ES" gives "de" when the language
  // is "de", but "es" when it is "gl", and "en-gb" misses the rule that "en-GB" meets.
  const std::string_view cases[][3] = {{"ca", "ca-ES", "es"},   {"en", "en-GB", "uk_au"}, {"en", "en-gb", "en"},
                                       {"pt", "pt-BR", "br"},   {"pt", "pt-PT", "en"},    {"es", "es-MX", "la"},
                                       {"es", "es", "es"},      {"de", "gl-ES", "de"},    {"gl", "gl-ES", "es"},
                                       {"quz", "quz-PE", "la"}, {"fil", "fil-PH", "ph"},  {"ja", "ja-JP", "en"}};
  for (const auto& [language, culture, code] : cases) EXPECT_EQ(RegionCode(language, culture), code) << culture;
}

class MoreAppsTest : public EngineTest {
 protected:
  MoreAppsTest() {
    server.Get("/list", [this](const auto&, auto& out) {
      // The first `failures` requests get a 500; with 2, the third is the first to succeed.
      out.status = ++listRequests > failures ? 200 : 500;
      out.set_content(list, "text/xml");
    });
    server.Get("/picture", [this](const auto&, auto& out) { ++downloads, out.set_content(picture, "image/png"); });
    server.Get("/large", [this](const auto&, auto& out) { out.set_content(large, "image/png"); });
    server.Get("/to-file", [](const auto&, auto& out) { out.set_redirect("file:///etc/hostname"); });
    goodPicture = server.Address("/picture");
  }

  // The id also names the link's host, so the opened address tells which app was shown.
  std::string App(const std::string& id, const std::string& source, const std::string& attributes = "",
                  const std::string& active = "1", const std::string& scheme = "https://") {
    return fmt::format("<app id='{0}' {1}><link>{4}{0}.example</link><banner active='{2}'>{3}</banner></app>", id,
                       attributes, active, source, scheme);
  }

  // Loads a list, taps and closes every banner in it, and answers the links that were opened.
  std::vector<std::string> Offered(const std::string& apps, const std::function<void(const Texture&)>& look = {}) {
    list = "<moreapps>" + apps + "</moreapps>";
    auto& moreApps = stage->Assemble("MoreApps", ads::MoreAppsBanner).Require<MoreAppsButton>();
    RunFrames();
    moreApps.StopRoutines();  // Its own load is begun again, so that its end can be seen.
    moreApps._uriPopup = server.Address("/list");
    for (const Ref<Job> job = moreApps.StartRoutine(moreApps.LoadAppsPanel()); job;) RunFrames();
    while (moreApps.IsCrossPromotionReady()) {
      // Opening comes before closing, as closing takes the banner off the list; that is also what
      // ends this loop.
      moreApps.ShowBanner(), moreApps.OpenLink();
      if (look) look(*moreApps.bannerImage->sprite()->texture);
      moreApps.CloseBanner();
    }
    // Empties the device's record, so the next call returns only its own links.
    return std::exchange(device.device.openedAddresses, {});
  }

  const std::string picture = Image(4, 4).EncodePng();
  std::string list, goodPicture, large;
  // Atomic because the server's thread and the test's both use them.
  std::atomic<int> failures = 0, listRequests = 0, downloads = 0;
  // Declared last and so destroyed first, while the strings and counters its handlers use still
  // exist.
  LoopbackServer server;
};

TEST_F(MoreAppsTest, KeepsActiveAppsOfThisRegionAndShowsTheLastFirst) {
  failures = 2;
  // "upper" fails because the country is compared with its case, "off" because "True" is not
  // "true". Without a country an app suits every region.
  EXPECT_THAT(Offered(App("all", goodPicture) + App("upper", goodPicture, "country='EN'") +
                      App("off", goodPicture, "", "True") + App("here", goodPicture, "country='en'", "true")),
              ElementsAre("https://here.example", "https://all.example"));
  // The two failures cost waits of 10 s and then 20 s on the game's clock.
  EXPECT_GT(device.clock.Seconds(), 20);
}

TEST_F(MoreAppsTest, AListThatCannotBeHadIsAskedForLessAndLessOften) {
  failures = 1000;
  auto& moreApps = stage->Assemble("MoreApps", ads::MoreAppsBanner).Require<MoreAppsButton>();
  RunFrames();
  moreApps.StopRoutines();
  moreApps._uriPopup = server.Address("/list");
  moreApps.StartRoutine(moreApps.LoadAppsPanel());
  // Tries at 0, 10, 30, 70, 150 and 310 s; the next is at 630 s. The network keeps real time, which the frames here
  // would far outrun: slowed, they let a request take a fraction of a second of game time, as in the game.
  for (int frame = 0; frame < 400 / kFrame; ++frame) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  EXPECT_EQ(listRequests, 6);
}

// A banner is decoded only up to 2048 × 2048 pixels, kept no larger than its place shows it, and all of them together
// within 16 M pixels.
TEST_F(MoreAppsTest, ABannerTakesOnlyTheMemoryItsPlaceNeeds) {
  // Picture size, number of apps, and size kept, where an empty size means refused. The first
  // limit is on pixels, not sides: 2464 × 600 passes although one side is over 2048. In the last
  // case 21 banners of 768000 pixels make 16128000; a 22nd would make 16896000, over 16 × 1024 ×
  // 1024 = 16777216.
  const std::tuple<IVec2, int, IVec2> cases[]{{{2400, 2400}, 1, {}},
                                              {{1600, 1600}, 2, {800, 800}},
                                              {{2464, 600}, 2, {1232, 300}},
                                              {{1200, 640}, 23, {1200, 640}}};
  for (const auto& [size, apps, kept] : cases) {
    SCOPED_TRACE(size.x);
    large = Image(size.x, size.y, Color(0.2f, 0.5f, 0.9f, 1)).EncodePng();
    std::string listed = App("first", goodPicture);
    // Width and index make the ids unique, as a repeated one would be answered from the cache with
    // an earlier picture.
    for (int i = 0; i < apps; ++i)
      listed += App("large" + std::to_string(size.x) + "_" + std::to_string(i), server.Address("/large"));
    int shown = 0;
    Offered(listed, [&](const Texture& banner) {
      // Skips the small banner of "first", which is there to show that the list loaded at all.
      if (banner.width() == 4) return;
      ++shown;
      EXPECT_EQ(banner.size(), kept);
    });
    EXPECT_EQ(shown, kept == IVec2() ? 0 : std::min(apps, 21));
  }
}

TEST_F(MoreAppsTest, ABannerIsDownloadedOnlyWhileTheCacheHasNoGoodOne) {
  Offered(App("a", goodPicture));
  Offered(App("a", goodPicture));
  EXPECT_EQ(downloads, 1);

  // Only the start of the PNG is left, so the file exists but cannot be decoded; it must be
  // fetched again and replaced.
  platform::WriteFile(device.paths.cache / "a_banner", picture.substr(0, 40));
  EXPECT_THAT(Offered(App("a", goodPicture)), ElementsAre("https://a.example"));
  EXPECT_EQ(platform::ReadFile(device.paths.cache / "a_banner"), picture);
}

TEST_F(MoreAppsTest, ABadEntryEndsTheListAndKeepsThoseBeforeIt) {
  // A server error, bytes that are no picture, a broken transfer, a refused connection, a redirect
  // to a local file, an address in the bundle, and an entry with no banner. In each case "c" is
  // not offered, though nothing is wrong with it.
  for (const std::string& bad :
       {App("b", server.Address("/500")), App("b", server.Address("/garbage")), App("b", server.Address("/cut")),
        App("b", server.kRefusing), App("b", server.Address("/to-file")), App("b", "bundle:sprites/menu/logo.png"),
        std::string("<app id='b'><link>https://b.example</link></app>")}) {
    EXPECT_THAT(Offered(App("a", goodPicture) + bad + App("c", goodPicture)), ElementsAre("https://a.example")) << bad;
  }
  // Here the XML itself is broken, so even the good entry before the break is lost.
  EXPECT_THAT(Offered(App("a", goodPicture) + "<app"), IsEmpty());
}

TEST_F(MoreAppsTest, AListCanNeitherLeaveTheCacheNorOpenAnythingButTheWeb) {
  const std::string outside = (device.paths.data / "absolute").string();
  // Joined to the cache folder as they stand, the first id would climb out of it and the second,
  // being absolute, would replace it. The links use schemes other than the web's, so none may be
  // opened.
  EXPECT_THAT(Offered(App("../up", goodPicture, "", "1", "mailto:") + App(outside, goodPicture, "", "1", "file://")),
              IsEmpty());
  int cached = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(device.paths.data)) {
    if (!entry.path().string().ends_with("_banner")) continue;
    ++cached;
    EXPECT_EQ(entry.path().parent_path(), device.paths.cache);
  }
  // Both pictures must have been stored; with none written, the loop above would have checked
  // nothing.
  EXPECT_EQ(cached, 2);
}

}  // namespace
}  // namespace bawl
