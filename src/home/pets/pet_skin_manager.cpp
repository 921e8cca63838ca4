/*
 * Shows the current doll's pet together with the ball or speaker for its game. SetSkin hides
 * everything, finds or makes the model, and hands its handler to PetController, which drives the
 * pet through it.
 */
#include "home/pets/pet_skin_manager.h"

#include "app/data/game_info_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_path.h"
#include "home/directors/visit.h"
#include "home/pets/pet_anim_handler.h"
#include "home/pets/pet_controller.h"

namespace bawl {

void PetSkinManager::Setup() {
  const Structs::Pets own = GameInfoManager::Instance()->GetBaby(visit::Baby())->pet;
  own == Structs::Pets::None ? HidePets() : SetSkin(own);
}

void PetSkinManager::SetSkin(Structs::Pets skin) {
  // All models are hidden first, or the pet shown before would stay beside the new one.
  HidePets();
  auto element = std::ranges::find(pets, skin, &PetElement::pet);
  if (element == pets.end()) {
    Node& model = engine().scenes().Instantiate(TemplateOf(skin), pet->node());
    // Inserting can move the whole vector and leave the old iterator dangling, so `element` takes
    // the one that insert returns.
    element = pets.insert(element, {skin, model.GetBelow<PetAnimHandler>()});
  }
  pet->anim = element->anim;
  pet->anim->node().SetActive(true);
  const Structs::PetGames game = GameInfoManager::Instance()->GetPet(skin)->petGame;
  // A pet whose game is neither of these two gets neither toy.
  pet->ball->node().SetActive(game == Structs::PetGames::Ball);
  pet->speeker->SetActive(game == Structs::PetGames::Dance);
}

void PetSkinManager::HidePets() {
  for (const PetElement& element : pets) element.anim->node().SetActive(false);
  pet->ball->node().SetActive(false);
  pet->speeker->SetActive(false);
}

}  // namespace bawl
