// The playroom: dressing, feeding, the pacifier and the pet.
#include "app/sound/sound_bank.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_path.h"
#include "home/care/pacifier_controller.h"
#include "home/feeding/feed_controller.h"
#include "home/pets/pet_controller.h"
#include "home/pets/pet_skin_manager.h"
#include "home/props/wardrobe.h"
#include "scenes/home/house.h"
#include "scenes/props/effects.h"
#include "scenes/props/idle_motion.h"

namespace bawl::house {
namespace {

using enum Room::Motion;
using Structs::Activities;

void AddWardrobe(const Room& room) {
  Node& closet = room.Touchable("Wardrobe");
  auto& wardrobe = closet.Add<Wardrobe>();
  wardrobe.anims = {closet.Add<Animator>("Wardrobe")};
  wardrobe.roomCam = room.view();
  // The doll stands in the left half of the picture; the dresser takes the right.
  wardrobe.wardrobeCam = room.Shot("WardrobeView", {-0.35f, 1.85f, -3.1f}, {-0.35f, 0.74f, 0.6f});
  room.Point(Activities::Wardrobe, {-1.1f, 0, 0.6f}, 1, *wardrobe.wardrobeCam);
  room.house.director.wardrobe = wardrobe;
}

void AddFeeding(const Room& room) {
  auto& feeding = room.Marker("Feeding", {}).Add<FeedController>();
  feeding.character = room.house.director.character;
  // Far enough back that the whole doll, and the pet beside her, stand above the tray of food on a wide screen.
  feeding.feedCamera = room.Shot("FeedingView", {-0.45f, 1.15f, -3.6f}, {0.8f, 0.5f, 0.75f});
  room.Point(Activities::Food, {0.8f, 0, 0.75f}, 1, *feeding.feedCamera);
  room.house.director.feedController = feeding;
}

void AddPacifier(const Room& room) {
  Node& prop = idle::Rock(idle::Bob(room.Touchable("Pacifier"), 0.05f, 1.2f), 9, 1.7f);
  AddEffect(prop, "Glitter", effects::Glitter(0.22f));
  auto& controller = room.Marker("PacifierController", {}).Add<PacifierController>();
  controller.character = room.house.director.character;
  controller.pacifier = prop.Add<PacifierButton>();
  controller.pacifier->pacifierController = controller;
  room.house.director.pacifierController = controller;
}

// Three bounces, each lower than the last.
TweenPath& AddThrow(Node& ball, Vec3 from, Vec3 to) {
  constexpr int kSteps = 30;
  auto& path = ball.SetPosition(from).Add<TweenPath>();
  for (int step = 0; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    path.waypoints.push_back(glm::mix(from, to, share) +
                             kUp * (1.1f * (1 - share) * std::abs(std::sin(3 * kPi * share * std::sqrt(share)))));
  }
  path.duration = 1.5f;
  path.ease = Ease::OutSine;
  return path;
}

void AddPet(const Room& room) {
  const Vec3 home(1.3f, 0.012f, -0.1f), ballHome(1.95f, 0.14f, 0.05f), landing(3.1f, 0.14f, -0.35f);
  Node& carrier = room.house.scene.AddChild("Pet", home);
  auto& pet = carrier.Add<PetController>();
  pet.petInitPos = room.Marker("PetHome", home);
  pet.petLookAtPos = room.Marker("PetGaze", {-0.2f, 0, -4});
  carrier.LookAt(pet.petLookAtPos->Position());

  pet.feeder = room.Touchable("Feeder");
  pet.feederPos = room.Marker("PetEats", pet.feeder->LocalPosition() + Vec3(0.36f, 0.012f, 0));
  pet.speeker = idle::Pulse(room.Touchable("Speaker"), 0.04f, 0.5f);
  pet.ball = AddThrow(room.Touchable("Ball"), ballHome, landing);
  pet.ballInitPos = room.Marker("BallHome", ballHome);
  pet.petBallInitPos = room.Marker("FetchStart", {1.62f, 0, -0.15f});
  pet.petBallFinishPos = room.Marker("FetchEnd", {2.8f, 0, -0.3f});
  pet.roomCam = room.view();
  pet.ballCam = room.Shot("FetchView", {1.6f, 1.9f, -6.4f}, {1.6f, 0.7f, -0.3f});

  auto& skins = carrier.Add<PetSkinManager>();
  skins.pet = pet;
  room.house.director.petController = pet;
  room.house.director.petSkinManager = skins;
}

}  // namespace

void FurnishPlayroom(const Room& room) {
  AddWardrobe(room);
  AddFeeding(room);
  AddPacifier(room);
  AddPet(room);

  room.Toy("Clock", Spin, SoundBank::spin);
  room.Toy("Teapot", Hop, SoundBank::boingTwo, Speck::Heart);
  room.Toy("Rainbow", Squash, SoundBank::glitter, Speck::Sparkle);
  room.Toy("Plant", Rock, SoundBank::flowerPop, Speck::Petal);
  room.Toy("Blocks", Hop, SoundBank::boing);
  room.Toy("Horse", Rock, SoundBank::buttonBoing, Speck::Heart);
  room.Toy("Rings", Squash, SoundBank::boing);
  room.Toy("Fir", Squash, SoundBank::sparkle, Speck::Flake);
  room.Toy("Penguin", Rock, SoundBank::buttonBoing, Speck::Flake);
  room.Toy("Cargo", Hop, SoundBank::boing);
  room.Toy("Drum", Squash, SoundBank::buttonBoing, Speck::Note);
}

}  // namespace bawl::house
