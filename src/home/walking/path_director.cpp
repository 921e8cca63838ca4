/*
 * Moves the doll between rooms and onto or off activity points, one request at a time. MoveTo
 * stores the goal and sets working; the request then runs through ExitEndPoint, PlayPath,
 * CompletePath and EnterEndPoint, leaving out the stages it does not need, until EndRequest clears
 * working. currentZone and currentActivity say where the doll is, nextZone and nextActivity where
 * it is going. Events mark the start and end of walks and steps.
 */
#include "home/walking/path_director.h"

#include "core/events/events_manager.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/game_director.h"
#include "home/doll/character_controller.h"
#include "home/walking/path_on_earth.h"

namespace bawl {
namespace {

using Structs::Activities;
using Structs::Zones;

constexpr float kPauseBeforeStep = 0.25f;
constexpr Zones kRoomsLeftToRight[] = {Zones::Bedroom, Zones::Room, Zones::Bathroom};

// Upright, even when the place is in the tub or the carriage, above the floor.
Quat Towards(const Node& doll, Vec3 place) { return LookRotation((place - doll.Position()) * Vec3(1, 0, 1)); }

}  // namespace

Vec3 EndPointZone::position() const { return node().Position(); }
Quat EndPointZone::rotation() const { return node().Rotation(); }

bool PathDirector::MoveTo(Zones zone, Activities activity) {
  const bool onPoint = currentActivity != Activities::None;
  // Refused while a request runs, or when the doll is already at that activity.
  if (working || (onPoint && activity == currentActivity)) return false;
  nextActivity = activity;
  nextZone = zone;
  working = true;
  const bool staysInRoom = zone == currentZone;
  if (onPoint) {
    ExitEndPoint(currentZone);
    // For another activity in the same room the doll only steps off its point: ExitEndPoint ends
    // the request there, and false tells the caller so. Going from Food to Wardrobe in the Room
    // thus takes a second call once the first has ended.
    return !staysInRoom || activity == Activities::None;
  }
  // Within one room nothing is walked, but CompletePath still casts its event, with both zones
  // equal.
  staysInRoom ? CompletePath(nullptr) : PlayPath();
  return true;
}

Zones PathDirector::GetNextRoom(int index) const {
  const auto count = std::size(kRoomsLeftToRight);
  const auto here = std::ranges::find(kRoomsLeftToRight, currentZone) - kRoomsLeftToRight;
  // Wraps round at both ends: from Bedroom, place 0, an index of -1 gives (0 + 2) % 3 = 2,
  // Bathroom, and from there any other index gives (2 + 1) % 3 = 0, Bedroom. Adding count - 1
  // keeps the sum from falling below zero.
  return kRoomsLeftToRight[(here + (index == -1 ? count - 1 : 1)) % count];
}

void PathDirector::PlayPath() {
  currentPath = GetPath(currentZone, nextZone);
  EventsManager::CastPlayPath(currentZone, nextZone, nextActivity);
  if (currentPath) return currentPath->Play();
  // With no path to walk it is simply there, rather than stuck.
  character->node().SetPosition(GetInitPos(nextZone));
  CompletePath(nullptr);
}

void PathDirector::CompletePath(const std::function<void()>& onComplete) {
  character->SetWalkingPath(false);
  if (onComplete) onComplete();
  // Cast before currentZone changes, so listeners get both the room left and the room reached.
  EventsManager::CastCompletePath(currentZone, nextZone, nextActivity);
  currentZone = nextZone;
  currentPath = nullptr;
  nextActivity == Activities::None ? EndRequest(true) : EnterEndPoint(currentZone);
}

void PathDirector::EnterEndPoint(Zones zone) {
  // Copied, because onEnd clears nextActivity before it casts its event.
  const Activities activity = nextActivity;
  const Ref<EndPointZone> point = GetEndPoint(zone, activity);
  const auto onStart = [=] { EventsManager::CastPlayEnterPoint(zone, activity); };
  const auto onEnd = [=, this] {
    currentActivity = std::exchange(nextActivity, Activities::None);
    EventsManager::CastCompleteEnterPoint(zone, activity);
    // Comes after the event, so a listener that calls MoveTo from it is still refused. A point
    // with copyRotation keeps its own facing; otherwise the doll turns to the camera.
    EndRequest(!point || !point->copyRotation);
  };
  // Without a point both events still come in order and the activity counts as entered, so the
  // request cannot hang.
  if (!point) return onStart(), onEnd();
  const Quat facing = point->copyRotation ? point->rotation() : Towards(character->node(), point->position());
  Step(point->position(), facing, point->duration, onStart, onEnd);
}

void PathDirector::ExitEndPoint(Zones zone) {
  const Activities activity = currentActivity;
  const EndPointZone* point = GetEndPoint(zone, activity);
  const auto onStart = [=] { EventsManager::CastPlayExitPoint(zone, activity); };
  const auto onEnd = [=, this] {
    // Listeners are called while currentActivity still holds the activity being left.
    EventsManager::CastCompleteExitPoint(zone, activity);
    currentActivity = Activities::None;
    currentZone == nextZone ? EndRequest(true) : PlayPath();
  };
  if (!point) return onStart(), onEnd();
  Step(GetInitPos(zone), Towards(character->node(), GetInitPos(zone)), point->duration, onStart, onEnd);
}

void PathDirector::Step(Vec3 place, Quat facing, float duration, std::function<void()> onStart,
                        std::function<void()> onEnd) {
  Node& doll = character->node();
  // The turn takes half as long as the move: with a duration of 1 it gets 0.5 seconds, so the doll
  // faces its way well before it arrives.
  Tweens().Rotate(doll, facing, duration / 2).SetDelay(kPauseBeforeStep);
  Tweens()
      .Move(doll, place, duration)
      .SetDelay(kPauseBeforeStep)
      .SetEase(Ease::InOutSine)
      .OnStart(std::move(onStart))
      .OnComplete(std::move(onEnd));
}

void PathDirector::EndRequest(bool faceCamera) {
  working = false;
  GameDirector::instance->gameBlocked = false;
  if (faceCamera) CameraLookAt();
}

void PathDirector::CameraLookAt() {
  if (!CameraManager::instance || !character) return;
  Node& doll = character->node();
  // Towards drops the difference in height, so the doll does not tilt towards a camera above it.
  doll.SetRotation(Towards(doll, CameraManager::instance->mainCamera->node().Position()));
}

Routine PathDirector::DoCameraLookAt(float delay) {
  co_await Seconds(delay);
  // By now it may be walking off again, and would go on sideways.
  if (!currentPath) CameraLookAt();
}

// Paths have a direction: the way back needs an entry of its own.
PathOnEarth* PathDirector::GetPath(Zones from, Zones to) const {
  const auto found =
      std::ranges::find_if(paths, [=](const auto& path) { return path->from == from && path->to == to; });
  return found == paths.end() ? nullptr : found->Get();
}

EndPointZone* PathDirector::GetEndPoint(Zones zone, Activities activity) const {
  const auto found = std::ranges::find_if(
      endPoints, [=](const auto& point) { return point->zone == zone && point->activity == activity; });
  return found == endPoints.end() ? nullptr : found->Get();
}

Vec3 PathDirector::GetInitPos(Zones zone) const {
  // Takes the start of the first path that leaves the room; a room that no path leaves gives the
  // origin.
  const auto found = std::ranges::find_if(paths, [=](const auto& path) { return path->from == zone; });
  return found == paths.end() ? Vec3(0) : (*found)->initPoint();
}

}  // namespace bawl
