/*
 * Gives the room furnishers their shared tools. Markers are the base for camera shots and for the
 * doll's stopping points, and touchable pieces are the base for toys. Shots and points also enter
 * themselves in the house's lists, so a furnisher need not register them. Places are given in the
 * room's own space, which lets a room stand anywhere.
 */
#include "scenes/home/house.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "home/props/reactable_item.h"
#include "home/walking/path_director.h"
#include "scenes/props/effects.h"

namespace bawl::house {
namespace {

// About 120 canvas units at the back wall: nothing to be touched is smaller.
constexpr float kSmallestTarget = 0.4f;
constexpr float kFieldOfView = 28;

Tween& Play(Tweener tweens, Node& toy, Room::Motion motion) {
  switch (motion) {
    case Room::Motion::Squash:
      return tweens.Punch(ScaleOf(toy), {0.22f, -0.26f, 0.22f}, 0.7f, 7, 0.8f);
    case Room::Motion::Hop:
      // Jumps to the place it is already in, so the toy lands where it took off and then squashes.
      return tweens.Sequence()
          .Append(tweens.Jump(LocalPositionOf(toy), toy.LocalPosition(), 0.22f, 1, 0.4f))
          .Append(tweens.Punch(ScaleOf(toy), {0.16f, -0.2f, 0.16f}, 0.45f, 7));
    case Room::Motion::Rock:
      return tweens.Punch(LocalEulerOf(toy), {0, 0, 17}, 1.8f, 4);
    case Room::Motion::Spin:
      return tweens.By(LocalEulerOf(toy), {0, 0, -360}, 1.1f).SetEase(Ease::OutBack);
  }
  throw std::logic_error("no such motion");
}

}  // namespace

// The eye is local to the room, but LookAt wants a world position, so the target is converted. In
// the bathroom, at x 6.6, a target x of 0.95 becomes 7.55.
VirtualCamera& Room::Shot(std::string name, Vec3 eye, Vec3 target) const {
  auto& shot = Marker(std::move(name), eye).LookAt(node.ToWorld(target)).SetActive(false).Add<VirtualCamera>();
  shot.fieldOfView = kFieldOfView;
  house.cameras.cameras.push_back(shot);
  return shot;
}

// Enters the point in two lists: the path director's, for walking there, and the zones', which
// pair the activity with its shot. The path director must exist by now.
EndPointZone& Room::Point(Structs::Activities activity, Vec3 place, float seconds, VirtualCamera& shot) const {
  auto& point = Marker(ToString(activity) + "Point", place).Add<EndPointZone>();
  point.zone = zone;
  point.activity = activity;
  point.duration = seconds;
  house.director.pathDirector->endPoints.push_back(point);
  house.zones.cams.push_back({zone, activity, shot});
  return point;
}

Node& Room::Marker(std::string name, Vec3 place) const { return node.AddChild(std::move(name), place); }

VirtualCamera& Room::view() const { return node.At("View").Require<VirtualCamera>(); }

Node& Room::Touchable(std::string_view piece) const {
  Node& thing = node.At(piece);
  const Bounds bounds = thing.Require<MeshRenderer>().mesh()->bounds();
  // The minimum holds for each axis alone: a piece of 0.2 by 0.9 by 0.1 gets a box of 0.4 by 0.9
  // by 0.4 around the same centre.
  thing.Add<Collider>(BoxShape{glm::max(bounds.Size(), kSmallestTarget), bounds.Center()});
  return thing;
}

void Room::Toy(std::string_view piece, Motion motion, SoundClip sound, Speck specks) const {
  // A style's model may lack a toy, which is then passed over.
  if (!node.Find(piece)) return;
  Node& toy = Touchable(piece);
  auto& renderer = toy.Require<MeshRenderer>();
  ParticleSettings burst = effects::StarBurst();
  burst.speck = specks;
  burst.burst = 9;

  auto& item = toy.Add<ReactableItem>();
  item.tweenAnimation =
      toy.Add<TweenAnimation>([&toy, motion](Tweener tweens) -> Tween& { return Play(tweens, toy, motion); });
  item.vfx = AddEffect(toy, "Specks", burst, renderer.mesh()->bounds().Center() - kForward * 0.15f);
  item.audio = sound;
}

}  // namespace bawl::house
