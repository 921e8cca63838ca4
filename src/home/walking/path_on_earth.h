// The way from one room to another. The doll is put on the path's moving node and carried along.
#pragma once

#include "app/data/structs.h"
#include "engine/tween/tween_path.h"

namespace bawl {

class PathDirector;

class PathOnEarth : public Component {
 public:
  Ref<PathDirector> pathDirector;
  Structs::Zones from{};
  Structs::Zones to{};
  Ref<TweenPath> tweenPath;

  Vec3 initPoint() const { return tweenPath->waypoints.at(0); }
  void Play();
  void OnCompletePath();
  // Makes OnCompletePath the path's only listener.
  void SetListener();

 private:
  void WhenWoken() override { SetListener(); }
};

}  // namespace bawl
