// The beach party, started from the selector and played by touch, and the checks of its scene.
#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "minigames/onlooker.h"
#include "minigames/party/panel_party_game.h"
#include "minigames/party/party_handler.h"
#include "minigames/party/party_manager.h"
#include "minigames/party/sand_castle.h"
#include "minigames/party/screw.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using Structs::PartyPhases;
using Phase = play::Session::TouchPhase;

struct PartyTest : IslandTest {
  PartyTest() {
    OfferMinigames({Structs::MiniGames::Party});
    Play("tap PanelMain/Minigames\ntap PanelMinigamesSelector/Minigame\nuntil touchable StartPopup/Start");
  }

  static PartyManager& party() { return *PartyManager::instance; }
  static GarlandHandler& garland() { return *party().garlandHandler; }
  static SandCastle& CastleOf(const PartyHandler& handler, int index) {
    return *handler.partyElements.at(index).element->Get<SandCastle>();
  }

  // On to the first castle step, with the first castle chosen.
  void SkipToCastle() {
    Play("tap StartPopup/Start\nuntil visible RightScrewHint\ntap LeftScrew\ntap RightScrew");
    while (party().currentPhase < PartyPhases::Sandcastle) {
      Play("wait 1.5\nuntil touchable PartyBar/Second\ntap PartyBar/Second\ntap PartyBar/Next");
    }
    Play("wait 1.5\nuntil touchable PartyBar/Second\ntap PartyBar/First");
  }

  static Vec2 Pixel(Vec3 point) { return Vec2(CameraManager::instance->mainCamera->WorldToScreenPoint(point)); }
  Vec2 PixelOf(const char* target) {
    output.str("");
    Play(std::string("where ") + target);
    Vec2 pixel;
    std::istringstream(output.str()) >> pixel.x >> pixel.y;
    return pixel;
  }

  static Ray RayAt(Vec3 point) {
    const Camera& camera = *CameraManager::instance->mainCamera;
    return camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(point)));
  }
};

// Before their step the screws do nothing: fixing them then would bring up a bar that the step's start hides again.
TEST_F(PartyTest, ScrewsAnswerOnlyInTheGarlandStep) {
  Play("tap StartPopup/Start\ntap LeftScrew\ntap RightScrew\nwait 0.2");
  EXPECT_EQ(party().currentPhase, PartyPhases::None);
  EXPECT_FALSE(garland().leftScrew->check || garland().rightScrew->check);
  Play("until partyPhase == 1\nexpect gone Beach/Wire");

  Play("tap RightScrew\nwait 0.6\nexpect visible LeftScrewHint\nexpect gone Beach/Wire");
  Play("tap RightScrew\ntap LeftScrew\nexpect visible Beach/Wire\nuntil touchable PartyBar/Second");
  EXPECT_TRUE(garland().leftScrew->check && garland().rightScrew->check);
}

// Screws already fixed when the garland's bar is filled bring it up there and then.
TEST_F(PartyTest, TheGarlandsBarComesUpWhenItsScrewsAreAlreadyFixed) {
  garland().leftScrew->check = garland().rightScrew->check = true;
  Play("tap StartPopup/Start\nuntil partyPhase == 1\nuntil touchable PartyBar/Second");
}

TEST_F(PartyTest, APressOnTheBarNeverPicksUpTheCastleBehindIt) {
  SkipToCastle();
  SandCastle& castle = CastleOf(*party().sandCastleHandler, 0);
  // The zone and its castle are moved to where the sand lies behind the middle button.
  output.str("");
  Play("where PartyBar/Second");
  Vec2 pixel;
  std::istringstream(output.str()) >> pixel.x >> pixel.y;
  const Ray ray = CameraManager::instance->mainCamera->ScreenPointToRay(pixel);
  const Vec3 behind = ray.At(-ray.origin.y / ray.direction.y);
  Node& zone = castle.limitZone->node();
  zone.SetPosition(zone.Position() + behind - castle.node().Position());
  castle.node().SetPosition(behind);
  Play("wait 0.1");
  ASSERT_TRUE(castle.CheckInLimit());

  Play("drag PartyBar/Second 50%,60% 0.5\nwait 0.2");
  EXPECT_FALSE(castle._selected);
  EXPECT_LT(glm::distance(castle.node().Position(), behind), 1e-4f);
}

// A castle hidden in the hand by a change of choice is let go, and does not follow the finger when it comes back.
TEST_F(PartyTest, ACastleHiddenWhileHeldIsLetGo) {
  SkipToCastle();
  SandCastle& castle = CastleOf(*party().sandCastleHandler, 0);
  const Vec3 home = castle.node().Position();
  EventsManager::CastTouchDown(RayAt(home + Vec3(0, 0.4f, 0)));
  ASSERT_TRUE(castle._selected);
  EventsManager::CastTouch(RayAt(home + Vec3(3, 0, 0)));
  Play("wait 0.1");
  EXPECT_EQ(castle.led->material().finish().color, Color(1, 0, 0, 1));

  // As the bar's buttons do, here while the finger is still down.
  EventsManager::CastSelectPartyElement(1);
  EventsManager::CastSelectPartyElement(0);
  Play("wait 0.1");
  EXPECT_FALSE(castle._selected);
  EventsManager::CastTouch(RayAt(home + Vec3(0.3f, 0, 0)));
  EXPECT_EQ(castle.node().Position(), home);
  EXPECT_EQ(castle.led->material().finish().color, Color(0, 1, 0, 1));
}

// A castle still in the first finger's hand when a second finger confirms its step no longer hears that finger, so
// it is let go then and there, and flies home from outside its zone instead of standing there through the party.
TEST_F(PartyTest, ACastleHeldWhileAnotherFingerConfirmsItsStepFliesHome) {
  SkipToCastle();
  SandCastle& castle = CastleOf(*party().sandCastleHandler, 0);
  // Picked up by its foot and put down where it stands, which brings the Next button.
  const Vec3 placed = castle.node().Position();
  session.Touch(Phase::Down, Pixel(placed));
  session.RunFrame();
  session.Touch(Phase::Up, Pixel(placed));
  Play("until touchable PartyBar/Next");
  ASSERT_LT(glm::distance(castle.node().Position(), placed), 1e-3f);
  session.Touch(Phase::Down, Pixel(placed + Vec3(0, 0.4f, 0)));
  session.RunFrame();
  session.Touch(Phase::Move, Pixel(placed + Vec3(-3, 0, -1)));
  Play("wait 0.2");
  ASSERT_TRUE(castle._selected);
  ASSERT_FALSE(castle.CheckInLimit());

  const Vec2 next = PixelOf("PartyBar/Next");
  session.Touch(Phase::Down, next, 1);
  session.RunFrame();
  session.Touch(Phase::Up, next, 1);
  Play("wait 0.1");
  ASSERT_EQ(party().currentPhase, PartyPhases::Sandcastle2);
  EXPECT_FALSE(castle._selected);
  Play("wait 1.2");
  EXPECT_LT(glm::distance(castle.node().Position(), placed), 1e-4f);
  EXPECT_EQ(castle.led->material().finish().color, Color(0, 1, 0, 1));
  session.Touch(Phase::Up, Pixel(placed + Vec3(-3, 0, -1)));
  Play("wait 0.1");
  EXPECT_LT(glm::distance(castle.node().Position(), placed), 1e-4f);
}

// A castle of the other step, or one flying home, ignores the finger; the flight ends back in the zone.
TEST_F(PartyTest, ACastleAnswersOnlyInItsStepAndNotOnItsWayHome) {
  SkipToCastle();
  SandCastle& second = CastleOf(*party().sandCastle2Handler, 0);
  second.node().SetActive(true);
  EventsManager::CastTouchDown(RayAt(second.node().Position() + Vec3(0, 0.4f, 0)));
  EXPECT_FALSE(second._selected);
  second.node().SetActive(false);

  SandCastle& castle = CastleOf(*party().sandCastleHandler, 0);
  const Vec3 home = castle.node().Position();
  Play("drag Castles/CastleTower 90%,80% 0.5\nwait 0.3");
  EXPECT_TRUE(castle.block);
  EventsManager::CastTouchDown(RayAt(castle.node().Position() + Vec3(0, 0.4f, 0)));
  EXPECT_FALSE(castle._selected);
  Play("wait 1");
  EXPECT_FALSE(castle.block);
  EXPECT_LT(glm::distance(castle.node().Position(), home), 1e-4f);
}

TEST_F(PartyTest, EachConfirmedStepBurstsAndTheGuestIsNeverTheHost) {
  int bursts = 0;
  const Object counter;
  EventsManager::OnShowVfx.Subscribe(counter, [&bursts](Structs::VfxTypes) { ++bursts; });
  SkipToCastle();
  Play("drag Castles/CastleTower 42%,42% 0.5\ntap PartyBar/Next\nwait 1.5\nuntil touchable PartyBar/Second");
  Play("tap PartyBar/Third\ndrag Castles2/CastleStars 56%,42% 0.5\ntap PartyBar/Next");
  EXPECT_EQ(bursts, 6);
  EXPECT_EQ(party().currentPhase, PartyPhases::End);
  EXPECT_EQ(party().babyHost->skin, PartyManager::kHost);
  EXPECT_NE(std::ranges::find(PartyManager::kGuests, party().babyGuest->skin), std::end(PartyManager::kGuests));
  Play("until touchable CoinGiftPopup/Take");
  EXPECT_EQ(CountEvents("minigame_completed"), 1);
  EXPECT_EQ(PersistentDataObject::instance->GetInt(INT_PARAMS::minigame_step), 6);
}

// Leaving while the dolls are at their places and the party song plays, before the finish, abandons the run, and
// the song does not follow the child out.
TEST_F(PartyTest, LeavingDuringTheClosingSceneAbandonsTheRun) {
  SkipToCastle();
  Play("drag Castles/CastleTower 42%,42% 0.5\ntap PartyBar/Next\nwait 1.5\nuntil touchable PartyBar/Second");
  Play("tap PartyBar/Third\ndrag Castles2/CastleStars 56%,42% 0.5\ntap PartyBar/Next\nwait 6");
  const auto partySong = [] {
    return std::ranges::any_of(SoundManager::instance->musicChannels(), [](const SoundChannel& channel) {
      return channel.IsPlaying() && channel.clip() == SoundBank::endPartyMiniGameSong;
    });
  };
  ASSERT_TRUE(partySong());
  Play("tap PanelPartyGame/Back\ntap ExitPopup/Leave\nuntil touchable PanelMain/Map\nwait 6");
  EXPECT_EQ(CountEvents("minigame_abandoned"), 1);
  EXPECT_EQ(CountEvents("minigame_completed"), 0);
  EXPECT_FALSE(partySong());
}

// A castle chosen as soon as the bar is up keeps the hint to drag it: the hint to choose, due a moment later, stays
// away.
TEST_F(PartyTest, AChoiceBeforeTheHintToChooseKeepsTheHintToDrag) {
  SkipToCastle();
  Play("drag Castles/CastleTower 42%,42% 0.5\ntap PartyBar/Next\nwait 1.5\nuntil touchable PartyBar/Second");
  Play("tap PartyBar/Second\nwait 0.2\nexpect visible DragHint/CastleZone2");
  Play("wait 1.5\nexpect visible DragHint/CastleZone2\nexpect gone ChooseHint");
}

// The host watches every step from where its shot sees her whole, claps for each one finished, and at the end the
// doll who walks to her place sets off from where she stood, so that there is one host at a time.
TEST_F(PartyTest, TheHostWatchesEveryStepAndClapsForEach) {
  Onlooker& host = *party().onlooker;
  const auto expectSeen = [&host, this](const char* step) {
    SCOPED_TRACE(step);
    const Vec2 screen(session.engine().ScreenSize());
    for (const float height : {0.0f, 1.2f}) {
      const Vec3 pixel =
          CameraManager::instance->mainCamera->WorldToScreenPoint(host.node().Position() + Vec3(0, height, 0));
      EXPECT_GT(pixel.x, 0.03f * screen.x);
      EXPECT_LT(pixel.x, 0.97f * screen.x);
      EXPECT_GT(pixel.y, 0.0f);
      EXPECT_LT(pixel.y, screen.y);
      EXPECT_GT(pixel.z, 0.0f);
    }
  };
  Play("tap StartPopup/Start\nuntil visible RightScrewHint\nwait 2");
  expectSeen("Garland");
  Play("tap LeftScrew\ntap RightScrew");
  while (party().currentPhase < PartyPhases::Sandcastle) {
    Play("until touchable PartyBar/Second\ntap PartyBar/Second\ntap PartyBar/Next\nwait 0.2");
    EXPECT_TRUE(host.skin->model->anim->CheckState("Hands"));
    Play("wait 4");
    expectSeen(std::string(ToString(party().currentPhase)).c_str());
  }
  Play("until touchable PartyBar/Second\ntap PartyBar/First\ndrag Castles/CastleTower 42%,42% 0.5\ntap PartyBar/Next");
  Play("wait 5");
  expectSeen("Sandcastle2");
  const Vec3 stood = host.node().Position();
  Play("until touchable PartyBar/Second\ntap PartyBar/Third\ndrag Castles2/CastleStars 56%,42% 0.5\ntap PartyBar/Next");
  EXPECT_FALSE(host.node().IsActive());
  EXPECT_LT(glm::distance(party().babyHost->node().Position(), stood), 0.05f);
}

// At the end both dolls walk straight to their places: the host from where she watched the last step, the guest from
// her start. Neither way may pass through a castle, whichever was chosen and wherever in its zone it was dropped.
TEST_F(PartyTest, TheDollsWalkInClearOfEveryCastleWhereverItStands) {
  // Half a doll's width, with her arms swinging.
  constexpr float kDollRadius = 0.25f;
  const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
  const auto watched = std::ranges::find(party().phases, PartyPhases::Sandcastle2, &PartyManager::PhaseElements::phase);
  ASSERT_NE(watched, party().phases.end());
  const struct {
    const char* doll;
    Vec2 from, to;
  } walks[] = {{"host", flat(watched->hostSpot->Position()), flat(party().hostTarget->Position())},
               {"guest", flat(party().babyGuest->node().Position()), flat(party().guestTarget->Position())}};
  for (const SandCastleHandler* handler : {party().sandCastleHandler.Get(), party().sandCastle2Handler.Get()}) {
    for (const PartyHandler::PartyElement& choice : handler->partyElements) {
      SCOPED_TRACE(choice.element->name);
      Node& castle = *choice.element;
      const SandCastle& sand = *castle.Get<SandCastle>();
      // The castle's footprint about its origin, measured while it is shown.
      castle.SetActive(true);
      Bounds shape;
      for (MeshRenderer* renderer : castle.GetAllBelow<MeshRenderer>()) {
        shape.Include(renderer->bounds().min - castle.Position());
        shape.Include(renderer->bounds().max - castle.Position());
      }
      castle.SetActive(false);
      const Bounds zone = sand.limitZone->bounds();
      for (const float x : {zone.min.x, zone.Center().x, zone.max.x}) {
        for (const float z : {zone.min.z, zone.Center().z, zone.max.z}) {
          const Vec2 low = Vec2(x, z) + flat(shape.min) - kDollRadius,
                     high = Vec2(x, z) + flat(shape.max) + kDollRadius;
          for (const auto& [doll, from, to] : walks) {
            // Close enough steps along the way that none can skip over a castle.
            for (int step = 0; step <= 200; ++step) {
              const Vec2 at = glm::mix(from, to, step / 200.0f);
              const bool inside = glm::all(glm::greaterThan(at, low)) && glm::all(glm::lessThan(at, high));
              EXPECT_FALSE(inside) << "the " << doll << " walks through it at " << x << ", " << z;
              if (inside) break;
            }
          }
        }
      }
    }
  }
}

// The scene is checked as it is built, so that a game that cannot be played through never opens.
TEST_F(PartyTest, TheSceneCheckFindsWhatWouldStopTheGame) {
  EXPECT_NO_THROW(party().CheckScene());
  const struct {
    const char* fault;
    std::function<void()> spoil, mend;
  } cases[] = {
      {"a step with fewer choices than the bar has buttons", [] { party().tablesHandler->partyElements.pop_back(); },
       [] { party().tablesHandler->partyElements.push_back(party().tablesHandler->partyElements.back()); }},
      {"a castle that starts outside its zone",
       [] { CastleOf(*party().sandCastle2Handler, 2).node().SetPosition({0, 0, 0}); },
       [] {
         CastleOf(*party().sandCastle2Handler, 2)
             .node()
             .SetPosition(CastleOf(*party().sandCastle2Handler, 0).node().Position());
       }},
      {"a step with two sets of things to show", [] { party().phases.push_back(party().phases.front()); },
       [] { party().phases.pop_back(); }},
  };
  for (const auto& [fault, spoil, mend] : cases) {
    SCOPED_TRACE(fault);
    spoil();
    EXPECT_THROW(party().CheckScene(), std::logic_error);
    mend();
    EXPECT_NO_THROW(party().CheckScene());
  }
}

}  // namespace
}  // namespace bawl
