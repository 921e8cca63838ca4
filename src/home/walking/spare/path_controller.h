// The forerunner of PathDirector, which no house uses. It announces nothing on the bus: it switches the cameras and
// opens and closes the activities itself. It takes one request at a time, and knows one activity point in each room.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class CharacterController;
class TweenPath;
class VirtualCamera;

class PathController : public Component {
 public:
  using Zones = Structs::Zones;
  using Activities = Structs::Activities;

  // All but `from` and `path` describe the room that it leads to.
  struct Path {
    Zones from{};
    Zones to{};
    Ref<TweenPath> path;
    Ref<Node> endPoint;
    Ref<VirtualCamera> cam, camEndPoint;
    Vec3 initPoint{0};  // Where the doll stands free.
  };

  std::vector<Path> paths;
  Ref<CharacterController> character;
  float jumpAnimDuration = 2.367f;  // On to a point, or off it.
  Ref<Node> currentEndPoint;        // The point that the doll is on.
  Ref<TweenPath> currentPath;       // The path that it is walking.
  bool goToEndPoint = false;
  Zones charCurrentZone = Zones::Room;  // Where the doll is,
  Zones currentRoom = Zones::Room;      // and where it is bound.
  Activities currentActivity = Activities::None;
  Activities nextActivity = Activities::None;

  void MoveToRoom() { MoveTo(Zones::Room, false); }
  void MoveToFood() { MoveTo(Zones::Room, Activities::Food, true); }
  void MoveToWardrobe() { MoveTo(Zones::Room, Activities::Wardrobe, true); }
  void MoveToBathRoom() { MoveTo(Zones::Bathroom, false); }
  void MoveToBathtub() { MoveTo(Zones::Bathroom, Activities::Bath, true); }
  void MoveToBedRoom() { MoveTo(Zones::Bedroom, false); }
  void MoveToBed() { MoveTo(Zones::Bedroom, Activities::Sleep, true); }
  void MoveNextRoom();
  void MoveTo(Zones zone, bool toEndPoint) { MoveTo(zone, Activities::None, toEndPoint); }
  // Dropped during another move, and when no path leads there.
  void MoveTo(Zones zone, Activities activity, bool toEndPoint);

 private:
  // For the doll's own room, any path that leads into it.
  const Path* PathTo(Zones zone) const;
  Routine DoMove(Path route);
  Task<> Walk(Ref<TweenPath> path);
  Task<> Jump(Vec3 place);
  static void SetOpen(Activities activity, bool open);

  Ref<Job> moving;
};

}  // namespace bawl
