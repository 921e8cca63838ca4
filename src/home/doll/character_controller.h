// The doll in its house. Its four needs are those of its saved record; every change shows on the doll and the HUD, is
// saved, and marks a happiness gain as due when the need becomes full. While a need is low the doll keeps showing it.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class AnimHandler;
struct BabyInfo;
class Model;
class VfxHandler;

class CharacterController : public Component {
 public:
  Ref<Model> model;
  bool inShower = false;
  bool isUsingPacifier = false;

  AnimHandler& anim() const;
  VfxHandler& vfx() const;
  BabyInfo& baby() const;

  float hungryLevel() const;
  float sleepLevel() const;
  float dirtyLevel() const;
  float boringLevel() const;
  float tearLevel() const;
  void SetTearLevel(float level);

  // On a path, or stepping on or off an activity point.
  bool walkingPath() const { return _walkingPath; }
  void SetWalkingPath(bool walking);

  void GainHungry(float amount);
  // By one step each.
  void GainSleep();
  void GainDirty();
  void GainBoring();

  // The first refresh of a visit.
  void UpdateStates();
  // Each shows a need as it is, on the HUD and on the doll.
  void UpdateHungry();
  void UpdateSleep();
  void UpdateDirty();
  void UpdateBoring();

  // Each makes the doll look as it would at that level, and leaves the need itself alone.
  void SetHungryLevel(float level);
  void SetSleepLevel(float level);
  void SetDirtyLevel(float level);
  void SetBoringLevel(float level);

 private:
  void WhenActivated() override;
  void UpdateBoringDelay();
  void Gain(Structs::Stats stat, float amount, void (CharacterController::*show)());
  void ShowNewHunger();
  void StartSymptomLoop(Ref<Job>& loop, Structs::Stats stat, void (AnimHandler::*symptom)());
  Routine DoSymptomLoop(Structs::Stats stat, void (AnimHandler::*symptom)());

  bool _walkingPath = false;
  Ref<Job> sleepCo, hungryCo, dirtyCo;
};

}  // namespace bawl
