#include "scenes/home/walk_staging.h"

#include "engine/anim/animator.h"
#include "engine/time.h"
#include "engine/tween/spline.h"
#include "home/doll/character_controller.h"
#include "home/walking/activity_point.h"
#include "home/walking/path_director.h"
#include "home/walking/path_on_earth.h"
#include "scenes/cast/doll.h"

namespace bawl::house {
namespace {

using Structs::Activities;
using Structs::Zones;

constexpr float kTurnEagerness = 11;
constexpr float kTurnToCamera = 28;
constexpr float kHighestRug = 0.1f;

// Follows its parent's rotation a moment late, and never quite in profile, where a hood would hide the face.
class LaggingTurn : public Component {
  void WhenActivated() override {
    shown = node().parent()->Rotation();
    EveryFrame(Phase::LateUpdate, &LaggingTurn::Follow);
  }

  void Follow() {
    const Node& doll = *node().parent();
    const bool onFloor = doll.Position().y < kHighestRug;
    const Quat wanted = FromEuler({0, onFloor ? kTurnToCamera * doll.Forward().x : 0, 0}) * doll.Rotation();
    shown = glm::slerp(shown, wanted, 1 - std::exp(-kTurnEagerness * time().Delta()));
    node().SetRotation(shown);
  }

  Quat shown = kNoRotation;
};

class Pacing : public Component {
 public:
  Pacing(PathDirector& paths, CameraManager& cameras) : paths(paths), cameras(cameras) {}

 private:
  void WhenActivated() override {
    ListenWhileActive(EventsManager::OnPlayPath, [this](Zones, Zones, Activities) {
      const TweenPath& path = *paths->currentPath->tweenPath;
      Pace(Spline(path.waypoints).Length() / path.duration / kToddlingSpeed, path.duration);
    });
    ListenWhileActive(EventsManager::OnCompletePath,
                      [this](Zones, Zones, Activities) { Pace(1, VirtualCamera().blendTime); });
    for (auto* starts : {&EventsManager::OnPlayEnterPoint, &EventsManager::OnPlayExitPoint}) {
      kFoodPoint.Listen(*this, *starts, [this] { paths->character->SetWalkingPath(true); });
    }
    for (auto* ends : {&EventsManager::OnCompleteEnterPoint, &EventsManager::OnCompleteExitPoint}) {
      kFoodPoint.Listen(*this, *ends, [this] { paths->character->SetWalkingPath(false); });
    }
  }

  void Pace(float stepSpeed, float glideTime) {
    paths->character->node().Require<Animator>().speed = stepSpeed;
    for (const Ref<VirtualCamera>& shot : cameras->cameras) shot->blendTime = glideTime;
  }

  Ref<PathDirector> paths;
  Ref<CameraManager> cameras;
};

}  // namespace

void StageWalks(House& house) {
  Node& doll = house.director.character->node();
  Node& skeleton = doll.At("Root");
  skeleton.SetParent(doll.AddChild("Turning").Add<LaggingTurn>().node(), Node::Keep::LocalPose);
  house.scene.AddChild("Pacing").Add<Pacing>(*house.director.pathDirector, house.cameras);
}

}  // namespace bawl::house
