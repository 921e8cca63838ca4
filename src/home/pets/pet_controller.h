// The doll's pet, on the node that carries its model about. It can be stroked and fed, and either fetches a ball or
// dances to a speaker. Each play that it finishes is fun for the doll, and none can be started again while it runs.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class PetAnimHandler;
class Tween;
class TweenPath;
class VirtualCamera;

class PetController : public Component {
 public:
  Ref<PetAnimHandler> anim;                    // Of the model that is shown; empty when the doll has no pet.
  Ref<TweenPath> ball;                         // The path is its throw.
  Ref<Node> ballInitPos;                       // Where the ball rests.
  Ref<Node> petBallInitPos, petBallFinishPos;  // Where the fetch starts, and where the ball is picked up.
  Ref<Node> petInitPos, petLookAtPos;          // The pet's own place, and what it faces there.
  Ref<Node> feederPos;
  Ref<VirtualCamera> ballCam, roomCam;
  Ref<Node> feeder, speeker;

  float initAnimDelay = 2;
  float travelTime = 2;
  float parentBallTime = 0.3f;
  float parentBallDelay = 0.3f;
  float dropBallTime = 0.3f;
  float dropBallDelay = 0.6f;

  bool dancing = false;
  bool feeding = false;
  bool balling = false;
  bool acariciando() const { return stroked; }
  void SetAcariciando(bool active);

  void Dance();
  void Feed();
  void ThrowBall();
  void GoTakeBall() { StartRoutine(DoTakeBall()); }
  void EndFeed();
  void EndTakeBall();
  void Caricias(bool active);

 private:
  void WhenActivated() override;
  void WhenDeactivated() override;
  void OnTouchDown(const Ray& ray);
  // False while that play is running.
  static bool BeginPlay(bool& running, const char* interaction);
  Routine DoDance();
  Routine DoFeed();
  Routine DoTakeBall();

  void Animate(void (PetAnimHandler::*motion)(bool), bool active);
  Tween& Turn(const Node& from, const Node& towards);
  Tween& RunTo(const Node& place, float seconds);
  void CarryBall(Node& holder, Vec3 localPosition);
  void SwitchCamera(const Ref<VirtualCamera>& cam);

  bool stroked = false;
};

}  // namespace bawl
