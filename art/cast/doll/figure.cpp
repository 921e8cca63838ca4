/*
 * Defines the shared skeleton, the smooth forms of head and torso, and the helpers that place
 * shapes on them. A worn part usually starts in a simple frame of its own, is moved into the
 * figure's space, and goes through On, which trims what the body hides and writes a joint index
 * into its vertices. OnSkeleton then supplies the joint names those indices refer to. PartsApart
 * relies on the same indices to split the replaceable parts of a costume into separate finishes,
 * so it has to run after On.
 */
#include "art/cast/doll/figure.h"

#include <map>

#include "art/kit/occlusion.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// Neck height is measured from the ground, and stance is how far each leg stands from the middle.
constexpr float kShadeReach = 0.1f, kNeckHeight = 0.61f, kStance = 0.1f, kToesOut = 12;

// In the order of Joint.
const std::vector<std::string> kJointNames{"Chest", "Waist", "Head",     "ArmL", "ArmR",  "ForearmL", "ForearmR",
                                           "LegL",  "LegR",  "Headwear", "Bib",  "Skirt", "SlipperL", "SlipperR"};

// The shape must already be in its place on the right of the figure, since mirroring it is all
// that makes the left.
Shape OnBoth(Joint left, Joint right, const Shape& rightSide) {
  return On(right, rightSide) + On(left, rightSide.Mirrored());
}

// Turning comes before moving, so that the arm swings about its own shoulder and not about the
// figure's origin.
Shape AtShoulder(const Shape& arm) { return arm.Turn(0, 0, kArmSpread).At(kRightShoulder); }
Shape AtFoot(const Shape& leg) { return leg.Turn(0, kToesOut, 0).At(kStance, 0, 0); }

}  // namespace

// Each offset is relative to the parent node. The node names must match kJointNames, by which a
// skinned model finds its joints.
Piece Skeleton() {
  Piece doll("Figure");
  Piece& hips = doll.Child("Root").Child("Hips", {0, kHipHeight, 0});
  Piece& chest = hips.Child("Chest");
  // The chest sits exactly on the hips, so both share a height of .27. Subtracting it turns
  // heights from the ground into offsets: the neck at .61 becomes .34.
  const Vec3 chestAt(0, kHipHeight, 0), neckAt(0, kNeckHeight, 0);
  chest.Child("Bib", {0, .1f, 0});
  chest.Child("Waist", {0, kWaist - kHipHeight, 0}).Child("Skirt", {0, -.05f, 0});
  chest.Child("Head", neckAt - chestAt).Child("Skull", kHeadCenter - neckAt).Child("Headwear");
  // The sign mirrors both position and turn. On the right the arm turns 48 degrees and the grip
  // -48, which cancel out at rest.
  for (const auto& [side, sign] : {std::pair<std::string, float>{"L", -1}, {"R", 1}}) {
    hips.Child("Leg" + side, {sign * kStance, 0, 0}).Child("Slipper" + side, {0, -.2f, 0});
    // A grip sits in the middle of the hand, but stays upright however the arm turns.
    chest.Child("Arm" + side, kRightShoulder * Vec3(sign, 1, 1) - chestAt, {0, 0, sign * kArmSpread})
        .Child("Forearm" + side, {0, -kUpperArm, 0})
        .Child("Hand" + side, {0, -kForearm, 0})
        .Child("Grip" + side, {0, -kPalm, 0}, {0, 0, -sign * kArmSpread});
  }
  return doll;
}

Piece OnSkeleton(const std::string& name, Shape shape) {
  Piece model = Skeleton();
  // Vertices hold numbers, not names, so this list and the Joint enum must keep the same order.
  model.Attach({name, std::move(shape)}).joints = kJointNames;
  return model;
}

Shape PartsApart(Shape shape) {
  // Sections left undrawn split the rest into more draw calls, unless they come last. Whenever the skirt gives way so
  // does the bib, and the hat does on every doll but the one whose cut it is, so these come last.
  constexpr Joint kOrder[] = {Joint::SlipperL, Joint::SlipperR, Joint::Skirt, Joint::Bib, Joint::Headwear};
  // Gives triangles a finish that can be copied.
  if (shape.finishes.empty()) shape.finishes.push_back(Satin());
  // Counted before any copies are added, so that a triangle already moved to a copy is recognised
  // and left alone.
  const size_t own = shape.finishes.size();
  for (const Joint joint : kOrder) {
    // Starts afresh for each joint, so no two joints share a copy. With one finish and all five
    // parts present, SlipperL gets finish 1, SlipperR 2, Skirt 3, Bib 4 and Headwear 5.
    std::map<uint32_t, uint32_t> copies;
    for (Shape::Triangle& triangle : shape.triangles) {
      // One corner is enough to go by, since On gives every vertex of a shape the same joint.
      if (triangle.finish >= own || shape.vertices[triangle.corners[0]].joints[0] != static_cast<uint8_t>(joint)) {
        continue;
      }
      // The present size is the index that the next finish pushed will have. It is stored only the
      // first time this joint meets the finish.
      const auto [copy, added] = copies.try_emplace(triangle.finish, static_cast<uint32_t>(shape.finishes.size()));
      if (added) shape.finishes.push_back(shape.finishes[triangle.finish]);
      triangle.finish = copy->second;
    }
  }
  return shape;
}

Shape On(Joint joint, const Shape& shape) {
  // Only what never moves against the joint can hide any of the shape for good.
  const bool onTorso = joint == Joint::Chest || joint == Joint::Bib;
  // The torso core lies .004 inside the real surface, so a garment shell cut at lift 0 is still
  // outside it.
  const Shape beneath = onTorso ? TorsoShell(-.004f) : joint == Joint::Headwear ? SkullCore().At(kHeadCenter) : Shape();
  return Hollowed(shape, beneath).Each([joint](Shape::Vertex& vertex) {
    vertex.joints = {static_cast<uint8_t>(joint), 0};
  });
}

Shape OnUpperArms(const Shape& shape) { return OnBoth(Joint::ArmL, Joint::ArmR, AtShoulder(shape)); }
// Lowering the forearm to the elbow first lets it turn about the shoulder together with the upper
// arm.
Shape OnForearms(const Shape& shape) {
  return OnBoth(Joint::ForearmL, Joint::ForearmR, AtShoulder(shape.At(0, -kUpperArm, 0)));
}
Shape OnLegs(const Shape& shape) { return OnBoth(Joint::LegL, Joint::LegR, AtFoot(shape)); }
Shape OnSlippers(const Shape& shape) { return OnBoth(Joint::SlipperL, Joint::SlipperR, AtFoot(shape)); }

Clay HeadForm() {
  return clay::Egg({0, .01f, 0}, {.295f, .28f, .27f}).Blend(clay::Egg({0, -.085f, .045f}, {.288f, .18f, .232f}), .03f);
}

Clay TorsoForm() {
  return clay::Egg({0, .345f, .01f}, {.205f, .18f, .18f}).Blend(clay::Egg({0, .5f, 0}, {.15f, .15f, .13f}), .07f);
}

Shape SkullCore() { return Wrap(HeadForm().Grown(-.004f), 14); }

Shape TorsoShell(float lift) { return Wrap(TorsoForm().Grown(lift), 18); }

// Walks in from .3 off the axis until the form's distance equals the lift, keeping to the given
// height. Taking the lower egg alone, at height .345 the front is at z .19, so a lift of .01 moves
// the point from .3 to about .2.
Vec3 TorsoPoint(float degrees, float height, float lift) {
  static const Clay kTorso = TorsoForm();
  Vec3 point = kUp * height + Compass(degrees) * 0.3f;
  for (int step = 0; step < 12; ++step) point -= Compass(degrees) * (kTorso(point) - lift);
  return point;
}

// The shape is turned to the surface normal while still at the origin, then moved.
Shape OnTorso(const Shape& shape, float degrees, float height, float lift) {
  const Vec3 point = TorsoPoint(degrees, height, lift);
  return shape.Facing(TorsoForm().Normal(point, 0.02f)).At(point);
}

Vec3 SkullPoint(float around, float down, float lift) {
  const Vec3 direction = Compass(around) * Clock(down).x + kUp * Clock(down).y;
  // These numbers repeat the first egg in HeadForm and must change with it. With down at 0 and no
  // lift, the point is the crown at y .29.
  return Vec3(0, .01f, 0) + direction * (Vec3(.295f, .28f, .27f) + lift);
}

Shape FaceFilm(const Shape& head, const Clay& face, const Finish& features) {
  constexpr float kGap = 0.0012f;
  // Keeps the part of the head inside the face region, then pushes it out along the normals so
  // that film and skin do not coincide.
  return head.Without(face.Outside())
      .Each([](Shape::Vertex& vertex) { vertex.position += vertex.normal * kGap; })
      .With(features);
}

Shading WornShading() {
  // Clothes are shaded in the figure's space, so the head is moved up to its place here.
  // HeadShading leaves it at the origin, where hair is modelled.
  return {.reach = kShadeReach, .surroundings = TorsoShell(-.01f) + Wrap(HeadForm(), 10).At(kHeadCenter)};
}

Shading HeadShading() { return {.reach = kShadeReach, .surroundings = SkullCore()}; }

}  // namespace bawl::art
