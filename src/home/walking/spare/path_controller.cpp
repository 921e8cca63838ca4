/*
 * Takes the doll between rooms and on to activity points, with one routine for each accepted
 * request. MoveTo picks a route and notes the target; DoMove then takes the doll off its present
 * point, walks the path if the room changes, and goes on to the new point if asked. An activity is
 * closed before the doll leaves its point, and the next is opened before the doll steps on. Walk
 * and Jump are awaited, so these stages run strictly in turn.
 */
#include "home/walking/spare/path_controller.h"

#include "core/enum_names.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/care/shower_controller.h"
#include "home/care/sleep_controller.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/doll/character_controller.h"

namespace bawl {
namespace {

constexpr int kRooms = 3;

}  // namespace

// Wraps round after the last room: (2 + 1) % 3 is 0.
void PathController::MoveNextRoom() { MoveTo(static_cast<Zones>((ToInt(currentRoom) + 1) % kRooms), false); }

void PathController::MoveTo(Zones zone, Activities activity, bool toEndPoint) {
  const Path* route = PathTo(zone);
  if (moving || !route) return;
  currentRoom = zone;
  nextActivity = toEndPoint ? activity : Activities::None;
  goToEndPoint = toEndPoint;
  moving = StartRoutine(DoMove(*route));
}

const PathController::Path* PathController::PathTo(Zones zone) const {
  const auto found = std::ranges::find_if(paths, [&](const Path& route) {
    // For the doll's own room the start of the route does not matter, because DoMove then skips
    // the walk.
    return route.to == zone && (route.from == charCurrentZone || zone == charCurrentZone);
  });
  return found == paths.end() ? nullptr : &*found;
}

// The route is a copy, so the routine does not hold on to an element of `paths` while it waits.
Routine PathController::DoMove(Path route) {
  if (std::exchange(currentEndPoint, nullptr)) {
    SetOpen(std::exchange(currentActivity, Activities::None), false);
    co_await Jump(PathTo(charCurrentZone)->initPoint);
  }
  CameraManager::instance->SetCamera(route.cam);
  if (charCurrentZone != route.to) co_await Walk(route.path);
  charCurrentZone = route.to;
  if (!goToEndPoint) co_return;

  CameraManager::instance->SetCamera(route.camEndPoint);
  SetOpen(nextActivity, true);
  co_await Jump(route.endPoint->Position());
  currentEndPoint = route.endPoint;
  currentActivity = std::exchange(nextActivity, Activities::None);
  GameDirector::instance->gameBlocked = false;
}

Task<> PathController::Walk(Ref<TweenPath> path) {
  currentPath = path;
  path->Restart();
  character->SetWalkingPath(true);
  character->node().SetParent(path->node());
  character->node().SetLocalPosition({}).SetLocalRotation(kNoRotation);
  co_await Seconds(path->duration);
  character->node().SetParent(node().SceneRoot());
  character->SetWalkingPath(false);
  currentPath = nullptr;
}

Task<> PathController::Jump(Vec3 place) {
  Tweens().Move(character->node(), place, jumpAnimDuration).SetEase(Ease::InOutSine);
  // The wait is as long as the tween, so the caller goes on once the doll has arrived.
  co_await Seconds(jumpAnimDuration);
}

void PathController::SetOpen(Activities activity, bool open) {
  GameDirector& game = *GameDirector::instance;
  const HomeDirector& home = *HomeDirector::instance;
  switch (activity) {
    case Activities::Food:
      return open ? game.OpenFood() : game.CloseFood();
    case Activities::Wardrobe:
      return open ? game.OpenWardrobe() : game.CloseWardrobe();
    case Activities::Bath:
      return open ? home.showerController->InitShower() : home.showerController->EndShower();
    case Activities::Sleep:
      return open ? home.sleepController->InitDream() : home.sleepController->EndDream();
    case Activities::None:
      return;
  }
}

}  // namespace bawl
