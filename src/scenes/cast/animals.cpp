/*
 * Places a pet or the bird as a model under the given parent and puts its animator on the model's
 * own node; a pet's handler is then tied to that animator.
 */
#include "scenes/cast/animals.h"

#include "core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/model_asset.h"
#include "engine/scene/node.h"
#include "home/pets/pet_anim_handler.h"

namespace bawl {

PetAnimHandler& AddPet(Node& parent, Structs::Pets pet, Vec3 position) {
  // The enum member's name picks both the model and the animator, so renaming it means renaming
  // both.
  const std::string name = ToString(pet);
  Node& model = PlaceModel(parent, "cast/pets/" + name, position);
  model.Add<Collider>(SphereShape{.radius = 0.38f, .center = {0, 0.3f, 0}});
  auto& handler = model.Add<PetAnimHandler>();
  handler.anim = model.Add<Animator>("pets/" + name);
  handler.mouthDummy = model.At("MouthPoint");
  return handler;
}

Animator& AddBird(Node& parent, Vec3 position) {
  Node& model = PlaceModel(parent, "cast/bird", position).SetLocalScale(0.58f);
  model.name = "BirdModel";
  return model.Add<Animator>("Bird");
}

}  // namespace bawl
