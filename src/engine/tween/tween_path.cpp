/*
 * Sends a node along a spline through its waypoints with a single tween. Both entry points need at
 * least one waypoint.
 */
#include "engine/tween/tween_path.h"

#include "engine/tween/spline.h"
#include "engine/tween/tweener.h"

namespace bawl {
namespace {

void Place(Node& node, const Spline& route, float share, bool facesForward) {
  node.SetPosition(route.At(share));
  if (facesForward) node.SetRotation(LookRotation(route.HeadingAt(share)));
}

}  // namespace

void TweenPath::Rewind() {
  // Restart comes through here too, so an earlier journey never competes with the new one.
  Kill(travel);
  Place(node(), Spline(waypoints), 0, facesForward);
}

void TweenPath::Restart() {
  Rewind();
  // The spline is built once and kept in the closure, so waypoints changed on the way take effect
  // at the next restart.
  const auto place = [this, route = Spline(waypoints)](float share) { Place(node(), route, share, facesForward); };
  travel = Tweens().Run(0, 1, duration, place).SetEase(ease).SetLoops(loops).OnComplete([this] { onComplete.Raise(); });
}

}  // namespace bawl
