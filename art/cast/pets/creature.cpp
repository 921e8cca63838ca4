/*
 * Turns a Creature's description into a joint rig and a finished model. ModelOf starts from RigOf,
 * lets the caller turn the joints, then ties each shape rigidly to one joint of a single coat, and
 * lays the face on last. Limbs arrive as right-hand shapes about their pivots, and the left ones
 * are mirrored from them.
 */
#include "art/cast/pets/creature.h"

#include "art/cast/doll/figure.h"
#include "art/kit/occlusion.h"

namespace bawl::art {
namespace {

const Vec3 kBodyPivot{0, .16f, 0}, kNeckToSkull{0, .13f, .01f}, kMirror{-1, 1, 1};

Finish Fur() { return Matte().Named("Fur").Gloss(.1f).Set("_Skin", .6f).Set("_Rim", 1.0f); }

// What has no finish of its own is fur.
Shape Furred(Shape shape) {
  if (shape.finishes.empty()) return shape.With(Fur());
  std::ranges::replace_if(shape.finishes, [](const Finish& finish) { return finish.name == Satin().name; }, Fur());
  return shape;
}

}  // namespace

// The neck joint sits .13 below the middle of the head, and Skull adds that offset back: with
// headAt at (0, .4, .07) the head turns about (0, .27, .06). The hind legs hang from Root, not
// Body, so they keep still when a clip bends the body.
Piece RigOf(const Creature& creature) {
  Piece pet("Pet");
  Piece& root = pet.Child("Root");
  Piece& body = root.Child("Body", kBodyPivot);
  Piece& skull = body.Child("Head", creature.headAt - kNeckToSkull - kBodyPivot).Child("Skull", kNeckToSkull);
  skull.Child("face");
  skull.Child("MouthPoint", {0, -.13f, .21f});
  body.Child("Tail", creature.tail.pivot - kBodyPivot);
  for (const auto& [side, mirror] : {std::pair<std::string, Vec3>{"L", kMirror}, {"R", Vec3(1)}}) {
    skull.Child("Ear" + side, creature.ear.pivot * mirror);
    body.Child("Fore" + side, creature.fore.pivot * mirror - kBodyPivot);
    root.Child("Hind" + side, creature.hind.pivot * mirror);
  }
  return pet;
}

Piece ModelOf(const Creature& creature, const std::function<void(Piece& rig)>& pose) {
  Piece pet = RigOf(creature);
  if (pose) pose(pet);
  Piece coat("Coat");
  const auto tie = [&](const std::string& joint, const Shape& shape, const Mat4& placement) {
    const auto index = static_cast<uint8_t>(coat.joints.size());
    coat.joints.push_back(joint);
    coat.Add(Furred(Hollowed(shape)).Transformed(placement).Each([index](Shape::Vertex& vertex) {
      vertex.joints = {index, 0};
    }));
  };
  const auto hang = [&](const std::string& joint, const Shape& shape) { tie(joint, shape, pet.PlacementOf(joint)); };
  // The body is modelled in the creature's own space and needs no placement; the other shapes are
  // about their pivots, so each takes its joint's.
  tie("Body", creature.body, Mat4(1));
  hang("Skull", creature.skull + creature.features);
  hang("Tail", creature.tail.shape);
  for (const auto& [name, limb] : {std::pair<std::string, const Shape*>{"Ear", &creature.ear.shape},
                                   {"Fore", &creature.fore.shape},
                                   {"Hind", &creature.hind.shape}}) {
    hang(name + "R", *limb);
    hang(name + "L", limb->Mirrored());
  }
  pet.Attach(std::move(coat));
  Shade(pet, {.reach = .08f, .onGround = true});

  const Finish features = Finish{.name = "Features", .shader = "pet_face", .blend = "alpha"}
                              .Set("_Iris", Rgb(creature.eyes))
                              .Set("_Lashes", static_cast<float>(creature.lashes))
                              .Set("_Eyes", Vec4(.082f, .012f, .041f, 0))
                              .Set("_Mouth", Vec4(creature.mouth, 0));
  // The film follows the bare skull, without the features, and is added after Shade has run.
  Piece& face = pet.Find("face").Add(FaceFilm(creature.skull, clay::Box({0, -.02f, .23f}, {1, .23f, .4f}), features));
  face.castsShadows = false;
  return pet;
}

}  // namespace bawl::art
