/*
 * Plays the parents' area by touch, from the age gate through registration to sending a poster,
 * and checks both the panels and what a web service on this machine receives. Scripts drive the
 * game, while the server's handler stores requests on its own thread, so the fixture guards that
 * list with a mutex. A test that expects requests has to set the service address before the step
 * that sends them. Requests are then fetched by their order of arrival.
 */
#include <mutex>
#include <nlohmann/json.hpp>

#include "app/menu/panel_loading.h"
#include "core/util/base64.h"
#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "services/parents/panel_age.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_custom_poster.h"
#include "services/parents/panel_parents.h"
#include "services/parents/panel_parents_main.h"
#include "tests/app/menu/island_test.h"
#include "tests/support/loopback_server.h"

namespace bawl {
namespace {

using testing::HasSubstr;
using testing::Not;

class ParentsTest : public IslandTest {
 protected:
  ParentsTest() {
    // The handler leaves the response untouched, which httplib sends as a plain 200, so the game
    // takes the request as a success.
    server.Post("(//client|/creativity/)", [this](const httplib::Request& in, auto&) {
      const std::scoped_lock lock(mutex);
      received.push_back(in);
    });
  }

  static PanelParentsMain& mainPanel() { return *PanelParents::instance().panelParentsMain; }
  static UserManager& account() { return *player().userManager; }

  void UseService(const std::string& address) { engine().platform().settings.Set("webServiceAddress", address); }
  void Register() { Play("include parts/open-parents-area.play\ninclude parts/register.play"); }
  // The network runs on the real clock, so this cannot be left to the script's patience.
  void SendPoster() {
    Play("tap PanelChildSelection/Send");
    while (menu().panelLoading->IsActive()) Play("wait 0.02");
  }
  // Waits until the request with this index has arrived, counting both paths together from 0. The
  // lock belongs to the loop body and is released before the next Play, so the server thread can
  // add a request during the wait. The result is a copy, as the list may grow and move later.
  httplib::Request Received(size_t index) {
    for (;; Play("wait 0.02")) {
      const std::scoped_lock lock(mutex);
      if (index < received.size()) return received[index];
    }
  }

  std::mutex mutex;
  std::vector<httplib::Request> received;
  // Declared last so that it is destroyed first: its thread has ended before the mutex and the
  // list that the handler uses go away.
  LoopbackServer server;
};

TEST_F(ParentsTest, TheGateOpensForEighteenYearsOrMore) {
  Play("tap PanelMain/Parents\ntap Entrance/Enter");
  // The year comes from the game's own clock, so the limit moves with it: in 2024, 2006 passes and
  // 2007 does not.
  const int year = int(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(player().UtcNow())).year());
  const struct {
    std::string typed;
    // The two are opposites in each row: either the button shows or the notice does.
    bool ok, notice;
  } steps[] = {{std::to_string(year - 18), true, false},
               {"", true, false},
               {std::to_string(year - 17), false, true},
               {"199", false, true},
               {"0000", true, false},
               {"abcd", false, true},
               {"-2147483648", true, false},
               {"99999999999", false, true}};
  PanelAge& gate = PanelAge::instance();
  // Makes room for the longer entries, such as the 11 characters of -2147483648, so that they
  // reach the check uncut.
  gate.inputText->characterLimit = 20;
  for (const auto& [typed, ok, notice] : steps) {
    gate.inputText->SetText(typed);
    Play("wait 0.1");
    EXPECT_EQ(gate.okButton->IsActive(), ok) << typed;
    EXPECT_EQ(gate.lowAgeText->IsActive(), notice) << typed;
  }
}

TEST_F(ParentsTest, RegistrationAsksForWhatIsMissingInOrder) {
  // Each press of Register names only the first thing that is missing: the address, then a child,
  // then the consent.
  Play(R"(include parts/open-parents-area.play
          tap PanelRegister/Register
          until text PanelShowToast Please enter a valid e-mail address.
          tap PanelRegister/Email
          type ana@example.org
          tap PanelRegister/Register
          until text PanelShowToast Please add at least one child.
          tap PanelRegister/Child
          tap PanelCreateChild/Save
          tap PanelRegister/Register
          until text PanelShowToast Please accept the privacy policy.)");
  // The typed address is not taken over while registration is incomplete, but the child is already
  // stored, with age 1 as nothing else was chosen.
  EXPECT_EQ(account().email, "");
  EXPECT_EQ(account().children.at(0).age, 1);
}

TEST_F(ParentsTest, TheServiceGetsTheAccountAndThePosterOnScreenWithTheChosenName) {
  // Has to come before Register, which sends the account that is checked as request 0.
  UseService(server.Address());
  Register();
  EXPECT_EQ(Received(0).path, "//client");
  EXPECT_EQ(Received(0).get_header_value("Content-Type"), "application/json");
  Play(R"(tap PanelParentsMain/Children
          tap PanelParentsMain/Child[1]
          tap PanelCreateChild/Name
          type "Bo" <b>
          tap PanelCreateChild/Save
          tap PanelParentsMain/Children)");
  // Saving the renamed child sends the whole account again. The quotes are escaped for JSON, and
  // the angle brackets pass through unchanged.
  EXPECT_EQ(Received(1).body,
            R"({"email":"ana@example.org","children":[{"name":"Zoë","age":5},{"name":"\"Bo\" <b>","age":1}]})");

  Play("tap PanelCustomPoster/Next\nwait 1\ntap 50%,45%");
  const auto print = [this](size_t request) {
    SendPoster();
    // Accept dismisses the confirmation, and the tap on the poster brings the child selection back
    // for the next send.
    Play("expect text PanelEmailSent/Address ana@example.org\ntap PanelEmailSent/Accept\ntap 50%,45%");
    EXPECT_EQ(Received(request).path, "/creativity/");
    EXPECT_THAT(Received(request).body,
                testing::StartsWith(R"({"email":"ana@example.org","locale":"en","creativity":"/9j/)"));
    const std::string base64 = nlohmann::json::parse(Received(request).body).at("creativity");
    return Image::Decode(DecodeBase64(base64)).value();
  };
  const Image first = print(2);
  Play("tap PanelChildSelection/Child[1]");
  const Image second = print(3);

  // Stops here on a wrong size, because the crops below rely on it: the picture starts at row 300
  // and its 940 rows end exactly at 1240.
  ASSERT_EQ(first.size(), IVec2(1754, 1240));
  EXPECT_GT(first.At(20, 20).b, first.At(20, 20).r) << "the second poster has a lilac mat";
  const auto differ = [&](IVec2 corner, IVec2 size) {
    return !std::ranges::equal(first.Cropped(corner, size).pixels(), second.Cropped(corner, size).pixels());
  };
  // Only the child differs between the two sends, so the name plaque has to change while the
  // picture below stays the same to the pixel.
  EXPECT_TRUE(differ({400, 60}, {950, 160})) << "the plaque";
  EXPECT_FALSE(differ({0, 300}, {1754, 940})) << "the picture";

  const std::string analytics = platform::ReadFile(engine().platform().paths.data / "analytics.jsonl").value_or("");
  EXPECT_THAT(analytics, testing::AllOf(Not(HasSubstr("ana@")), Not(HasSubstr("Zo\xC3\xAB"))));
}

TEST_F(ParentsTest, AFailedSendTakesTheLoadingPanelAwayAndClaimsNothing) {
  Register();
  // Keeps the stalled server from holding its round for longer than about half a second.
  mainPanel().panelChildSelection->requestTimeout = 0.5;
  Play("wait 1\ntap 50%,45%");
  for (const std::string& address :
       {std::string(server.kRefusing), server.Address("/500"), server.Address("/cut"), server.Address("/stall"),
        server.Address("/status/300"), server.Address("/status/302"), server.Address("/status/304")}) {
    SCOPED_TRACE(address);
    UseService(address);
    SendPoster();
    // The next round taps Send again, so the button has to be usable after each failure.
    Play("expect gone PanelEmailSent\nexpect touchable PanelChildSelection/Send");
  }
}

TEST_F(ParentsTest, TheCarouselTurnsOncePerSwipeSkipsInactivePagesAndReopensOnTheFirst) {
  Register();
  PanelCustomPoster& carousel = *mainPanel().panelCustomPoster;
  // Previous has no effect on the first page, so the single swipe ends on page 1.
  Play("tap PanelCustomPoster/Previous\ndrag 70%,45% 30%,45% 0.15\nwait 1");
  EXPECT_EQ(carousel.currentPage, 1);
  // With page 2 switched off, Next goes from 1 straight to 3.
  carousel.panels[2]->SetActive(false);
  Play("tap PanelCustomPoster/Next\nwait 1");
  EXPECT_EQ(carousel.currentPage, 3);
  Play("tap PanelParentsMain/Shops\ntap PanelParentsMain/Posters\nwait 1");
  EXPECT_EQ(carousel.currentPage, 0);
}

}  // namespace
}  // namespace bawl
