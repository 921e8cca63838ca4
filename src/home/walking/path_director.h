// The only way the doll moves in a house: along a path from room to room, and with a short move on and off an activity
// point. It takes one request at a time and announces every stage on the bus, which is what opens and closes the
// activities.
#pragma once

#include <functional>
#include <vector>

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class CharacterController;
class PathOnEarth;

// Marks where the doll stands for an activity.
class EndPointZone : public Component {
 public:
  Structs::Zones zone{};
  Structs::Activities activity{};
  float duration = 1;         // Of the move on to it, and off.
  bool copyRotation = false;  // The doll takes the marker's rotation instead of facing the camera.

  Vec3 position() const;
  Quat rotation() const;
};

class PathDirector : public Component {
 public:
  Ref<CharacterController> character;
  Ref<PathOnEarth> currentPath;
  Structs::Zones currentZone = Structs::Zones::Room;
  Structs::Zones nextZone = Structs::Zones::Room;
  Structs::Activities currentActivity = Structs::Activities::None;
  Structs::Activities nextActivity = Structs::Activities::None;
  std::vector<Ref<PathOnEarth>> paths;  // One for each ordered pair of rooms.
  std::vector<Ref<EndPointZone>> endPoints;
  bool working = false;

  // Answers whether the doll is now on its way there. A request is dropped while another is under way, and one for
  // another point of the same room only takes the doll off the point it stands on.
  bool MoveTo(Structs::Zones zone, Structs::Activities activity);
  // -1 is the room to the left and anything else the one to the right; past the last room comes the first.
  void MoveNextRoom(int index) { MoveTo(GetNextRoom(index), Structs::Activities::None); }
  Structs::Zones GetNextRoom(int index) const;

  void CameraLookAt();
  void CameraLookAt(float delay) { StartRoutine(DoCameraLookAt(delay)); }
  void CompletePath(const std::function<void()>& onComplete);

  PathOnEarth* GetPath(Structs::Zones from, Structs::Zones to) const;
  EndPointZone* GetEndPoint(Structs::Zones zone, Structs::Activities activity) const;
  // Where the doll stands in a room when it is free.
  Vec3 GetInitPos(Structs::Zones zone) const;

 private:
  void PlayPath();
  void EnterEndPoint(Structs::Zones zone);
  void ExitEndPoint(Structs::Zones zone);
  void Step(Vec3 place, Quat facing, float duration, std::function<void()> onStart, std::function<void()> onEnd);
  void EndRequest(bool faceCamera);
  Routine DoCameraLookAt(float delay);
};

}  // namespace bawl
