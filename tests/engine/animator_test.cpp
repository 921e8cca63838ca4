/*
 * Bakes a chest model and its animator controller into a temporary folder, loads them back and
 * drives the animator through triggers, fades, blends and clip events. Advance moves the animator
 * by an exact time, and Advance(0) lets it take a transition without time passing; RunFor goes
 * through whole engine frames instead. The last tests cover rejected controller texts and a
 * Timeline that steers the same animator and lid.
 */
#include "engine/anim/animator.h"

#include "engine/anim/timeline.h"

#include "art/baker/baker.h"
#include "art/kit/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_asset.h"
#include "engine/resources/resources.h"
#include "platform/temporary_folder.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using art::Clip;
using art::Timing;

// The lid rests away from the origin, so a pose that replaced the rest position instead of adding
// to it would show.
art::Piece Chest() {
  art::Piece chest("Chest");
  chest.Child("Lid", {1, 2, 3}).Add(art::Ball(1));
  return chest;
}

art::Controller ChestController() {
  // A looping clip that holds one offset, so the blended position depends on the weights and not
  // on the moment.
  const auto held = [](const char* name, float x) { return Clip(name, 1).Loop().Move("Lid", Vec3(x, 0, 0)); };
  art::Controller chest("Chest");
  chest.State(Clip("Shut", 1));
  chest.State(Clip("Open", 1)
                  .Turn("Lid", {{0, {0, 0, 0}}, {1, {0, 80, 0}, Timing::Linear}})
                  .Number("Lid", "_Glow", {{0, 0}, {1, 1, Timing::Linear}}));
  // Needs both the trigger and the integer. They share the name "open" but are separate
  // parameters, so a test can hold the trigger back by setting the integer to 1.
  chest.Go("Shut", "Open").On("open").IfEqual("open", 0).Fade(0);
  chest.Go("Open", "Shut").AtEnd().Fade(0);
  chest.Go("Shut", "Slide").If("slide").Fade(1);
  // The parameter runs from Near at 0 to Far at 1: 0.5 gives an offset of 3, and anything above 1
  // counts as 1.
  chest.Blend("Slide", "far", {held("Near", 2), held("Far", 4)});
  chest.State(Clip("Rattle", 0.5f).Loop().Event(0, "Start").Event(0.25f, "Knock"));
  chest.Go(art::Controller::kAnyState, "Rattle").If("rattle");
  return chest;
}

// Bakes the chest for real, so that the kit's files and the engine's reading of them are held against each other.
class AnimatorTest : public EngineTest {
 protected:
  // The order matters: the jobs write the model and controller files, and only then can they be
  // loaded. The controller is set last, once the node it animates exists.
  AnimatorTest() {
    art::Cookbook book(folder.path());
    art::AddModel(book, "chest", Chest);
    art::AddController(book, ChestController(), Chest);
    art::Oven oven(folder.path(), folder.path(), {}, [](const std::string&) {});
    for (const art::Job& job : book.jobs()) job.run(oven);

    Node& chest = baked.Load<ModelAsset>("models/chest.glb")->Instantiate(*stage);
    lid = chest.At("Lid");
    animator = chest.Add<Animator>();
    animator->SetController(Controller());
  }

  std::shared_ptr<AnimatorController> Controller() { return baked.Load<AnimatorController>("animators/Chest.json"); }

  // Must stay ahead of `baked`: members are initialised in the order of declaration, and `baked`
  // reads this path. It is also destroyed later, so the files outlive their reader.
  platform::TemporaryFolder folder;
  Resources baked{folder.path()};
  Ref<Animator> animator;
  Ref<Node> lid;
};

TEST_F(AnimatorTest, PlaysAClipOnNodesAndMaterialsThenReturnsToRest) {
  animator->SetTrigger("open");
  // Takes the transition at no cost in time, so the next half second lies wholly within Open: half
  // of 80 degrees and half of the glow.
  animator->Advance(0);
  animator->Advance(0.5f);
  EXPECT_EQ(animator->StateName(), "Open");
  EXPECT_NEAR(lid->LocalEuler().y, 40, 0.1);
  EXPECT_NEAR(lid->Require<MeshRenderer>().material().GetFloat("_Glow"), 0.5, 0.01);

  // In all 1.1 seconds have passed, more than the clip's 1, so the chest has shut. Shut moves
  // nothing, hence the lid has to fall back to its rest pose.
  RunFor(0.6);
  EXPECT_EQ(animator->StateName(), "Shut");
  EXPECT_NEAR(lid->LocalEuler().y, 0, 0.1);
  EXPECT_EQ(lid->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedOrReset) {
  // Blocks the transition while the trigger is pending; half a second later the trigger must still
  // be there to fire.
  animator->SetInteger("open", 1);
  animator->SetTrigger("open");
  RunFor(0.5);
  EXPECT_EQ(animator->StateName(), "Shut");
  animator->SetInteger("open", 0);
  RunFrames();
  EXPECT_EQ(animator->StateName(), "Open");
  EXPECT_FALSE(animator->IsTriggered("open"));

  animator->SetTrigger("open");
  animator->ResetTrigger("open");
  // Open ends after 1 second. A trigger that had survived the reset would open the chest again at
  // once, and it would still be open at 1.2.
  RunFor(1.2);
  EXPECT_EQ(animator->StateName(), "Shut");
}

TEST_F(AnimatorTest, CrossFadesIntoABlend) {
  animator->SetFloat("far", 0.5f);
  animator->SetBool("slide", true);
  animator->Advance(0);
  // The name is that of the state being faded to, from the very start of the fade.
  EXPECT_EQ(animator->StateName(), "Slide");
  // Half of the 1 second fade towards an offset of 3 gives 1.5, on top of the rest position of 1.
  animator->Advance(0.5f);
  EXPECT_NEAR(lid->LocalPosition().x, 1 + 1.5, 1e-3);
  animator->SetFloat("far", 7);
  animator->Advance(0.5f);
  EXPECT_NEAR(lid->LocalPosition().x, 1 + 4, 1e-3);
}

TEST_F(AnimatorTest, RaisesEveryEventOnceEvenAcrossALongFrame) {
  std::string heard;
  animator->onClipEvent.Subscribe(*stage, [&](const std::string& name) { heard += name + " "; });
  animator->SetBool("rattle", true);
  // Entering raises Start, 0.25 reaches Knock, and the second step of 0 must not repeat it. The
  // last step goes from 0.25 to 0.85, past the loop at 0.5 and the next Knock at 0.75.
  for (float seconds : {0.0f, 0.25f, 0.0f, 0.6f}) animator->Advance(seconds);
  EXPECT_EQ(heard, "Start Knock Start Knock ");
}

TEST_F(AnimatorTest, SwappingTheControllerForgetsParametersAndPose) {
  animator->SetBool("slide", true);
  RunFor(2);
  // Left pending on purpose: if it outlived the swap, the next Advance would go to Open.
  animator->SetTrigger("open");
  animator->SetController(Controller());
  animator->Advance(0);
  EXPECT_EQ(animator->StateName(), "Shut");
  EXPECT_FALSE(animator->GetBool("slide"));
  EXPECT_EQ(lid->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(AnimatorTest, RefusesAControllerThatNamesWhatIsNotThere) {
  // In turn: no states at all, a clip that is not in the list, and a transition to an unknown
  // state. The list passed in holds "Shut", so the third text fails only over "B".
  for (const char* text :
       {R"({"states": [], "transitions": []})", R"({"states": [{"name": "A", "clips": ["Nope"]}], "transitions": []})",
        R"({"states": [{"name": "A", "clips": ["Shut"]}], "transitions": [{"from": "A", "to": "B"}]})"}) {
    EXPECT_ANY_THROW(AnimatorController::Parse(text, Controller()->clips)) << text;
  }
}

TEST_F(AnimatorTest, ATimelinePlaysEachMomentOnceInOrderAndStopsForGood) {
  auto& timeline = Place<Timeline>("Polish");
  std::string said;
  // The moments are added out of order and must run by time. Those at the same time keep the order
  // in which they were added, so the lid is already off when the call after it looks.
  timeline.AddCall(1, [&] { said += "shine "; })
      .AddState(0.5f, animator, "Open")
      .AddActivation(1, lid, false)
      .AddCall(1, [&] { said += lid->IsActive() ? "lid " : "no lid "; })
      .AddCall(0, [&] { said += "start "; })
      .SetDuration(2);
  int finished = 0;
  timeline.onFinished.Subscribe(timeline, [&] { ++finished; });

  timeline.Play();
  // The moment at 0 runs inside Play, before any frame.
  EXPECT_EQ(said, "start ");
  RunFor(0.6);
  EXPECT_TRUE(animator->IsInState("Open"));
  RunFor(0.5);
  EXPECT_EQ(said, "start shine no lid ");
  EXPECT_FALSE(lid->IsActive());
  // This passes 2 seconds, the set duration, though the last moment was at 1.
  RunFor(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timeline.IsPlaying());

  // Played again and stopped half way, it does what was still to come never.
  said.clear();
  timeline.Play();
  RunFor(0.7);
  timeline.Stop();
  RunFor(3);
  EXPECT_EQ(said, "start ");
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace bawl
