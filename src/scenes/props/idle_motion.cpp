/*
 * Runs endless tweens in two forms: Swing goes to and fro by a relative change, and Cycle repeats
 * a pose computed from 0 to 1. Each call adds a component of its own to own the tween, so
 * movements of different properties can be combined on one node.
 */
#include "scenes/props/idle_motion.h"

#include "engine/tween/tweener.h"

namespace bawl::idle {
namespace {

template <class Value>
void Swing(Node& node, Property<Value> property, Value change, float seconds) {
  node.Add<Component>()
      .Tweens()
      .By(std::move(property), change, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

// Calls `pose` with a number that runs from 0 to 1, over and over.
void Cycle(Node& node, float seconds, std::function<void(float)> pose) {
  node.Add<Component>().Tweens().Run(0, 1, seconds, std::move(pose)).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

}  // namespace

Node& Bob(Node& node, float height, float seconds) {
  Swing(node, Along(Axis::Y, LocalPositionOf(node)), height, seconds);
  return node;
}

Node& Rock(Node& node, float degrees, float seconds) {
  // A full sine wave holds two swings, hence twice the seconds, and it starts at zero, so the node
  // does not jump.
  Cycle(node, 2 * seconds, [&node, degrees, rest = node.LocalRotation()](float t) {
    node.SetLocalRotation(rest * FromEuler({0, 0, degrees * std::sin(2 * kPi * t)}));
  });
  return node;
}

Node& Spin(Node& node, float seconds) {
  Cycle(node, seconds,
        [&node, rest = node.LocalRotation()](float t) { node.SetLocalRotation(rest * FromEuler({0, 0, -360 * t})); });
  return node;
}

Node& Pulse(Node& node, float growth, float seconds) {
  // The growth is a share of the present scale: 0.1 on a scale of 2 swings between 2 and 2.2.
  Swing(node, ScaleOf(node), node.LocalScale() * growth, seconds);
  return node;
}

Node& Drift(Node& node, float end, float seconds) {
  // `start` is the node's place on the way from -end to end, so `end` must not be zero. With x = 5
  // and end = 10 it is 0.75, and a quarter of the time later the node wraps to -10.
  Cycle(node, seconds, [&node, end, start = 0.5f + 0.5f * node.LocalPosition().x / end](float t) {
    Vec3 position = node.LocalPosition();
    position.x = glm::mix(-end, end, glm::fract(start + t));
    node.SetLocalPosition(position);
  });
  return node;
}

}  // namespace bawl::idle
