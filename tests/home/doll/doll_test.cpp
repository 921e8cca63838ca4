/*
 * Dresses and animates a doll without a house around her, and checks the animation state, the
 * nodes shown and the materials worn. The fixture places a game director and one doll; tests write
 * an outfit into her record and let SetSkin or Setup read it, or call her animation and effect
 * handlers and run time on. Make-up is held in static members of the skin manager, so it passes
 * from one dressing to the next. Pets, foods and a bird are staged in the same way.
 */
#include "scenes/cast/doll.h"

#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "home/directors/game_director.h"
#include "home/doll/addon_item.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "home/doll/vfx_handler.h"
#include "home/pets/pet_anim_handler.h"
#include "home/props/bird_controller.h"
#include "scenes/cast/animals.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

using Structs::Babies;
using Structs::CostumeItems;

class DollTest : public PlayerTest {
 protected:
  DollTest() : director(Place<GameDirector>()), skin(AddDoll(*stage)) { skin.Setup(); }

  AnimHandler& anim() { return *skin.model->anim; }
  VfxHandler& vfx() { return *skin.model->vfx; }
  std::string_view state() { return anim().anim->StateName(); }
  bool Shows(const char* node) { return skin.node().At(node).IsActiveInTree(); }
  // The costume's own material for what hangs from that joint alone: null when it is left undrawn.
  const Material* CostumeOn(const char* joint) {
    // A section counts if a single joint carries it; those shared by several joints are passed
    // over. A joint without a section fails the test, so that null is not mistaken for a garment
    // left undrawn on purpose.
    const Mesh& mesh = *skin.costume->mesh();
    for (size_t section = 0; section < mesh.sections().size(); ++section) {
      const Joint* carrier = mesh.SoleJoint(section);
      if (carrier && carrier->name == joint) return skin.costume->sharedMaterials().at(section).get();
    }
    ADD_FAILURE() << mesh.name() << " has nothing on " << joint;
    return nullptr;
  }
  bool Draws(const char* joint) { return CostumeOn(joint) != nullptr; }

  // The record is written first, because SetSkin takes the outfit from there.
  void Wear(Babies baby, CostumeItems costume) {
    doll(baby).costumeId = ToInt(costume);
    skin.SetSkin(baby, false);
  }

  // Members are built in the order of declaration, so the director stands before the doll is added
  // and set up.
  GameDirector& director;
  BabySkinManager& skin;
};

TEST_F(DollTest, WalkingCutsEverySymptomShortAndLeavesNothingLatched) {
  const std::pair<std::string_view, std::function<void()>> symptoms[] = {
      {"Bostezo", [&] { anim().Bostezo(); }},
      {"Hungry", [&] { anim().Hungry(); }},
      {"TapandoseNariz_Start", [&] { anim().Dirty(); }},
      {"Cry", [&] { anim().SetCry(true); }}};
  for (const auto& [symptom, begin] : symptoms) {
    begin();
    // Tears are switched on for each symptom, so that walking has something to hide even where she
    // was not crying.
    vfx().SetCry(true);
    RunFor(0.5);
    EXPECT_EQ(state(), symptom);

    // This yawn is asked for while another symptom plays. Had walking left it pending, she would
    // yawn rather than stand idle once she stops.
    anim().Bostezo();
    anim().Walking(true);
    RunFrames(3);
    EXPECT_EQ(state(), "Walk");
    EXPECT_FALSE(Shows("Tears"));
    anim().Walking(false);
    RunFor(0.5);
    EXPECT_EQ(state(), "Idle");
  }
}

TEST_F(DollTest, GetsIntoTheBathAndTheBedAndOutAgain) {
  anim().JumpToShower();
  anim().Showering(true);
  RunFor(2);
  EXPECT_EQ(state(), "Washed");
  // The same call takes her out again: the shower jump depends on where she is, while the sleep
  // jump is told its direction.
  anim().JumpToShower();
  RunFor(2);
  EXPECT_EQ(state(), "Idle");

  anim().JumpToSleep(true);
  RunFor(3);
  EXPECT_EQ(state(), "Sleep");
  anim().JumpToSleep(false);
  RunFor(2);
  EXPECT_EQ(state(), "Idle");
}

TEST_F(DollTest, GrabsEveryHelpingEvenWhenServedBackToBack) {
  int grabs = 0;
  EventsManager::OnGetBottle.Subscribe(*stage, [&] { ++grabs; });
  // Each way of serving comes twice in a row, so an animation that has just played must start
  // afresh and report its grab again.
  for (auto serve : {&AnimHandler::SetEat, &AnimHandler::SetEat, &AnimHandler::SetFeeding, &AnimHandler::SetFeeding}) {
    (anim().*serve)();
    RunFor(3.1);
  }
  EXPECT_EQ(grabs, 4);
}

TEST_F(DollTest, AdmiresHerClothesOnlyWhenIdle) {
  anim().SetAnimatorDresser();
  anim().SetSaluteDresser();
  RunFrames();
  // Asked for during the salute, the look is dropped and not saved up: 2.5 seconds later she is
  // idle. The same request made from idle is obeyed.
  anim().SetLookingDresser();
  RunFor(2.5);
  EXPECT_EQ(state(), "Idle");
  anim().SetLookingDresser();
  RunFrames();
  EXPECT_EQ(state(), "Looking");
}

TEST_F(DollTest, DirtShowsLessOnTheFaceAndNeverOnSharedMaterials) {
  // Taken before the dirt goes on. Its amount must stay 0, since a change to a shared material
  // would dirty whatever else uses it.
  const auto sharedSkin = skin.handLeftRenderer->sharedMaterial();
  vfx().SetDirty(0);
  EXPECT_FLOAT_EQ(skin.faceRenderer->material().GetFloat("_TextureSwitchAmount"), 0.3f);
  EXPECT_FLOAT_EQ(skin.costume->material().GetFloat("_TextureSwitchAmount"), 0.47f);
  EXPECT_EQ(CostumeOn("Headwear"), &skin.costume->material());  // Her hat is as dirty as the rest of her costume.
  EXPECT_EQ(sharedSkin->GetFloat("_TextureSwitchAmount"), 0);
  EXPECT_TRUE(vfx().dirty->isPlaying());
  // Level 0 is dirty, and the threshold itself already counts as clean, so the particles stop
  // exactly there.
  vfx().SetDirty(info().minSymptomStatValue);
  EXPECT_FALSE(vfx().dirty->isPlaying());
}

TEST_F(DollTest, ACostumeForEveryDollRecolorsHerOwnAndBringsItsAddons) {
  Wear(Babies::Zibbet, CostumeItems::CostumeAngelPimbra);
  // The shape stays Zibbet's own and just the material comes from the other doll's costume.
  EXPECT_EQ(skin.costume->mesh()->name(), "CostumeZibbet000");
  EXPECT_EQ(skin.costume->sharedMaterial()->name, "CostumeAngelPimbra");
  EXPECT_TRUE(Shows("Wings") && Shows("Halo") && Draws("Headwear"));

  Wear(Babies::Zibbet, CostumeItems::CostumeZibbetMusic000);
  EXPECT_FALSE(Shows("Wings"));
  EXPECT_EQ(skin.node().At("PartitureZibbet").GetBelow<ParticleSystem>()->settings.ratePerDistance, 3);

  Wear(Babies::Tevra, CostumeItems::CostumeZibbet001);
  // Draws would fail the test if this mesh had no headwear, so false means that the section is
  // there without a material.
  EXPECT_FALSE(Draws("Headwear"));
}

TEST_F(DollTest, GarmentsReplaceWhatWouldPokeThroughThemUntilTakenOff) {
  // Fetched anew at each call, because dressing her replaces the materials.
  const auto scarf = [&] { return skin.costume->sharedMaterials().at(1); };
  skin.SetSkin(Babies::Brimmory, false);
  EXPECT_TRUE(scarf() && Draws("Bib") && Draws("SlipperR") && !Shows("Top"));

  doll(Babies::Brimmory).topId = doll(Babies::Brimmory).shoesId = 2;
  skin.SetSkin(Babies::Brimmory, false);
  EXPECT_FALSE(scarf());
  // Ids count from 0, so id 2 is the third top.
  EXPECT_EQ(skin.topCostume->mesh()->name(), "Top003");
  EXPECT_TRUE(Shows("Top") && Draws("Skirt"));
  // One pair of shoes hides both slippers, and the top hides the bib and scarf, while the skirt
  // stays drawn.
  EXPECT_FALSE(Draws("Bib") || Draws("SlipperL") || Draws("SlipperR"));

  doll(Babies::Brimmory).topId = doll(Babies::Brimmory).shoesId = BabyInfo::kNothing;
  skin.SetSkin(Babies::Brimmory, false);
  EXPECT_TRUE(scarf() && Draws("Bib") && Draws("SlipperL") && !Shows("Top"));
}

TEST_F(DollTest, AnUnknownItemLeavesHerDressedAsFarAsItGot) {
  doll().bodyId = 0;
  // No top has this id. The body before it goes on and the shoes after it do not, so dressing runs
  // in that order and stops at the first item it cannot find.
  doll().topId = 99;
  doll().shoesId = 0;
  skin.Setup();
  EXPECT_TRUE(Shows("Body") && !Shows("Top") && !Shows("Shoes"));
}

TEST_F(DollTest, MakeUpLastsIntoThePhotoBoothAndNoFurther) {
  const auto paint = std::make_shared<Texture>(Image(2, 2));
  const auto painted = [&] { return skin.faceRenderer->material().GetTexture("_MainTex") == paint; };
  BabySkinManager::makeUpTexture = paint;
  doll().faceAccesoryId = 0;
  // Dressing her with true leaves the face item off although the record has one.
  skin.SetSkin(Babies::Pimbra, true);
  EXPECT_TRUE(painted() && !Shows("FaceItem"));

  BabyInfo copy = doll().Clone();
  copy.neckAccesoryId = 1;
  // The neck item is set in the copy alone, so seeing it proves that the booth's records were read
  // in place of her own.
  BabySkinManager::boothRecords = {Place(), [&](Babies) { return &copy; }};
  director.currentMinigame = Structs::MiniGames::Photos;
  director.inPhotoSession = true;
  skin.Setup();
  EXPECT_TRUE(painted() && Shows("FaceItem") && Shows("NeckItem"));

  skin.CleanMakeUp();
  EXPECT_FALSE(painted());
  // The paint is held again, but outside the photo game Setup must not put it on.
  BabySkinManager::makeUpTexture = paint;
  director.currentMinigame = Structs::MiniGames::NoGame;
  skin.Setup();
  EXPECT_FALSE(painted());
}

TEST_F(DollTest, CleaningUpAfterTheMakeUpGameHasGoneTakesTheStickersOffWithTheMask) {
  const auto stickers = std::make_shared<Texture>(Image(2, 2));
  const auto wearsStickers = [&] { return skin.faceRenderer->material().GetTexture("_PlanarMapTex") == stickers; };
  BabySkinManager::makeUpTextureDetailed = stickers;
  director.currentMinigame = Structs::MiniGames::Photos;
  skin.SetSkin(Babies::Tusselle, true);
  ASSERT_TRUE(wearsStickers());

  // The booth cleans her face long after the game that lent the blank layer was unloaded.
  ASSERT_FALSE(BabySkinManager::alphaTex->lender);
  skin.CleanMakeUp();
  // The pointer is still set after the cleaning; it is the texture behind it that tests false.
  EXPECT_FALSE(*BabySkinManager::makeUpTextureDetailed);
  // The next doll that the booth dresses puts on what make-up is still held.
  skin.SetSkin(Babies::Pimbra, false);
  skin.ApplyMakeUp(false);
  EXPECT_FALSE(wearsStickers());
}

TEST_F(DollTest, EveryPetAndFoodCanBeStaged) {
  for (const PetData& pet : info().pets) {
    PetAnimHandler& handler = AddPet(*stage, pet.petName);
    handler.Run(true);
    RunFrames();
    EXPECT_EQ(handler.anim->StateName(), "Run") << pet.name;
  }
  // Prefab paths are formed from the item's name, so a food added to the data without a matching
  // prefab is caught here.
  for (const FoodItemInfo& food : info().foods) {
    EXPECT_TRUE(engine().scenes().Instantiate("UI/Food/" + ToString(food.item), *stage).GetBelow<MeshRenderer>());
  }
}

TEST_F(DollTest, ABirdThatHasNotLandedYetIsNotThereToTouch) {
  auto& bird = Place<BirdController>("Perch");
  bird.anim = AddBird(bird.node());
  bird.anim->node().SetActive(false);
  RunFrames();
  // Touched while hidden and again during the landing, the bird ignores both: it lands, then
  // idles. From idle the touch is answered.
  bird.OnTouchThis();
  bird.LandingAnim();
  RunFrames();
  EXPECT_EQ(bird.anim->StateName(), "Landing");
  bird.OnTouchThis();
  RunFor(1.8);
  EXPECT_EQ(bird.anim->StateName(), "Idle");
  bird.OnTouchThis();
  RunFrames();
  EXPECT_EQ(bird.anim->StateName(), "Touch");
}

}  // namespace
}  // namespace bawl
