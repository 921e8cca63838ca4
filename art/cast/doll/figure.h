// The one figure that every doll shares: its skeleton, and the forms of its head and torso that hair and clothes are
// fitted to. It stands on the origin and faces +z, so its right hand is at +x.
//
// Hair, hats and what is worn on the face are modelled about the middle of the head; all else in the figure's space.
#pragma once

#include "art/kit/piece.h"

namespace bawl::art {

// The last five carry the parts of a costume that the game leaves undrawn when something else is worn in their place.
enum class Joint : uint8_t {
  Chest,
  Waist,
  Head,
  ArmL,
  ArmR,
  ForearmL,
  ForearmR,
  LegL,
  LegR,
  Headwear,
  Bib,
  Skirt,
  SlipperL,
  SlipperR,
};

inline constexpr float kHipHeight = 0.27f, kWaist = 0.385f, kUpperArm = 0.125f, kForearm = 0.1f;
// From the wrist to the middle of the hand.
inline constexpr float kPalm = 0.05f;
// At rest the arms are straight, this many degrees out from the body.
inline constexpr float kArmSpread = 48;
inline const Vec3 kHeadCenter{0, 0.875f, 0.01f};
inline const Vec3 kRightShoulder{0.135f, 0.535f, 0.01f};

Piece Skeleton();
// A model of one shape that bends with the skeleton.
Piece OnSkeleton(const std::string& name, Shape shape);
// The shape with what each of the last five joints carries in a finish of its own, a copy of the one it had, so that
// it becomes a section of the mesh by itself. The copies come after the shape's own finishes.
Shape PartsApart(Shape shape);

// Ties a shape in the figure's space to a joint.
Shape On(Joint joint, const Shape& shape);
// These take the right side's shape and make both. An arm hangs straight down from its shoulder or elbow at the
// origin; a leg stands on the origin.
Shape OnUpperArms(const Shape& shape);
Shape OnForearms(const Shape& shape);
Shape OnLegs(const Shape& shape);
Shape OnSlippers(const Shape& shape);

Clay HeadForm();
Clay TorsoForm();
// A rough head just inside the real one.
Shape SkullCore();
// The torso's surface, `lift` further out.
Shape TorsoShell(float lift);
// The point `lift` off the torso at a height, `degrees` round from the front.
Vec3 TorsoPoint(float degrees, float height, float lift);
// Lays a shape that faces +z on the torso there.
Shape OnTorso(const Shape& shape, float degrees, float height, float lift);
// The point `lift` off the skull, `around` degrees from the front and `down` degrees from the crown.
Vec3 SkullPoint(float around, float down, float lift);

// The front of a head as a clear film just above it, for a face shader to paint on.
Shape FaceFilm(const Shape& head, const Clay& face, const Finish& features);

// Bakes a worn thing's shade as it falls on the figure.
Shading WornShading();
Shading HeadShading();

}  // namespace bawl::art
