// Chooses which pet is in the house, and with it the ball or the speaker.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class PetAnimHandler;
class PetController;

class PetSkinManager : public Component {
 public:
  struct PetElement {
    Structs::Pets pet;
    Ref<PetAnimHandler> anim;
  };

  // Of the model of that pet.
  static std::string TemplateOf(Structs::Pets pet) { return "Pets/" + ToString(pet); }

  Ref<PetController> pet;
  // A visit meets one pet of twenty, so a model joins the list only when it is first shown.
  std::vector<PetElement> pets;

  // For the current doll.
  void Setup();
  void SetSkin(Structs::Pets skin);
  void HidePets();
};

}  // namespace bawl
