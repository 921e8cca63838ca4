#include "art/cast/doll/controllers.h"

#include "art/cast/doll/doll.h"
#include "art/cast/doll/repertoire.h"
#include "art/kit/export.h"

namespace bawl::art {
namespace {

constexpr const char* kAny = Controller::kAnyState;

Clip Renamed(Clip clip, std::string name) {
  clip.name = std::move(name);
  return clip;
}

void AddSymptoms(Controller& doll) {
  // "Sad" carries how full the doll is while it cries, so the emptier it is the harder it cries.
  doll.Blend("Cry", "Sad", {acts::Wail(), acts::Sob()});
  doll.State(acts::Hungry()).State(acts::Yawn()).State(acts::NoseStart()).State(acts::NoseLoop());
  // These come before every other way, or a cancel would stay latched and cut the next symptom short.
  for (const char* symptom : {"Cry", "Bostezo", "Hungry", "TapandoseNariz_Start", "TapandoseNariz_Loop"}) {
    doll.Go(symptom, "Idle").On("CancelAnimation").Fade(.1f);
  }
  for (const char* from : {"Idle", "Cry"}) {
    doll.Go(from, "Hungry").On("LowHungry");
    doll.Go(from, "Bostezo").On("bostezo");
    doll.Go(from, "TapandoseNariz_Start").On("isDirty");
  }
  doll.Go("Idle", "Cry").If("isCrying").Unless("isWalking").Fade(.3f);
  doll.Go("Cry", "Idle").Unless("isCrying").Fade(.3f);
  doll.Go("Hungry", "Idle").AtEnd();
  doll.Go("Bostezo", "Idle").AtEnd();
  doll.Go("TapandoseNariz_Start", "TapandoseNariz_Loop").AtEnd();
  doll.Go("TapandoseNariz_Loop", "Idle").AtEnd(2.5f).Fade(.35f);
}

// The same trigger takes the doll into the bath and out again.
void AddBath(Controller& doll) {
  doll.State(acts::JumpIntoBath()).State(acts::SitInBath()).State(acts::BeWashed()).State(acts::JumpOutOfBath());
  for (const char* from : {"BathIn", "Bath", "Washed"}) doll.Go(from, "BathOut").On("isInShower").Fade(.1f);
  doll.Go(kAny, "BathIn").On("isInShower").Fade(.1f);
  doll.Go("BathIn", "Bath").AtEnd();
  doll.Go("Bath", "Washed").If("Showering");
  doll.Go("Washed", "Bath").Unless("Showering").Fade(.4f);
  doll.Go("BathOut", "Idle").AtEnd(.9f);
}

void AddSleep(Controller& doll) {
  doll.State(acts::LieDown()).State(acts::Sleep()).State(acts::GetUp());
  doll.Go(kAny, "Sleep").On("InstaSleep").Fade(0);
  for (const char* from : {"Idle", "Walk", "Chupete"}) doll.Go(from, "LieDown").If("isSleeping").Fade(.1f);
  for (const char* from : {"LieDown", "Sleep"}) doll.Go(from, "GetUp").Unless("isSleeping").Fade(.12f);
  doll.Go("LieDown", "Sleep").AtEnd();
  doll.Go("GetUp", "Idle").AtEnd(.9f);
}

const Recipes kRecipes([](Cookbook& book) {
  AddController(book, GameController(), DollRig);
  AddController(book, DresserController(), DollRig);
});

}  // namespace

Controller GameController() {
  Controller doll("Baby_Animator");
  doll.Blend("Idle", "Idle", {acts::Idle(), acts::Bored()});
  AddSymptoms(doll);
  AddBath(doll);
  AddSleep(doll);

  doll.State(acts::Walk());
  doll.Go("Idle", "Walk").If("isRunning").Fade(.12f);
  for (const char* from : {"Idle", "Eat", "Drink", "Chupete", "Salute"})
    doll.Go(from, "Walk").If("isWalking").Fade(.12f);
  doll.Go("Walk", "Idle").Unless("isWalking").Unless("isRunning");

  // A new helping may be served in the very frame that the last one ends.
  doll.Go("Eat", "Eat").On("eat");
  doll.Go("Drink", "Drink").On("feedingBottle");
  doll.Reaction(acts::Eat(), "eat").Reaction(acts::Drink(), "feedingBottle").Reaction(acts::Salute(), "Salute");
  doll.Reaction(acts::Admire(), "Looking").Reaction(Renamed(acts::Clap(), "Hands"), "Hands");

  // Not from the bath or the bed, which the doll would have to leave.
  doll.State(acts::TakePacifier());
  for (const char* from : {"Idle", "Walk", "Cry", "Hungry", "Bostezo", "TapandoseNariz_Start", "TapandoseNariz_Loop"}) {
    doll.Go(from, "Chupete").On("chupete");
  }
  doll.Go("Chupete", "Idle").AtEnd();

  doll.While(acts::Clap(), "isClaping").While(acts::Cheer(), "handsUp").While(acts::Pilot(), "Pilot");
  return doll;
}

Controller DresserController() {
  Controller doll("BabyDresser_Animator");
  doll.State(acts::Idle());
  doll.While(acts::PoseWink(), "Guigno").While(acts::PoseWave(), "Saludo").While(acts::PoseSurprise(), "Surprise");
  doll.Reaction(acts::Admire(), "Looking").Reaction(acts::Salute(), "Salute");
  return doll;
}

}  // namespace bawl::art
