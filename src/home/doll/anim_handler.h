// Tells the doll's animator what she is doing, and answers the events of her clips. She has two controllers: one for
// the house and the games, and one for the dresser and the photo booth. A swap forgets every parameter.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bawl {

class Animator;
class VfxHandler;

class AnimHandler : public Component {
 public:
  static constexpr const char* kGameController = "Baby_Animator";
  static constexpr const char* kDresserController = "BabyDresser_Animator";

  Ref<Animator> anim;
  Ref<VfxHandler> vfx;

  void SetAnimatorGame();
  void SetAnimatorDresser();
  bool CheckState(std::string_view state) const;

  // Symptoms of her needs.
  void SetSad(float value);
  void SetCry(bool active);
  void IsBoring(bool active);
  void Hungry();
  void Bostezo();  // A yawn.
  void Dirty();
  // Ends the symptom that is playing, and drops those that are waiting to.
  void CancelTriggers();

  // These three cancel symptoms first.
  void Walking(bool active);
  void JumpToShower();  // In, or out again.
  void JumpToSleep(bool active);
  bool IsWalking() const;

  void Showering(bool active);
  void SetPacifier();
  void SetFeeding();
  void SetEat();
  void SetSalute();
  void SetHands();
  void SetPilot(bool state);

  // She admires her clothes, unless she is busy with something else.
  void SetLookingDresser();
  void SetSaluteDresser();
  void SetSurpriseDresser(bool active);
  void SetSaludoDresser(bool active);  // A wave.
  void SetGuignoDresser(bool active);  // A wink.

  // The events of her clips.
  void GetBottle();
  void ReduceBottleScale();
  void FootStepLeft();
  void FootStepRight();
  void PlayFootstep() {}

 private:
  void WhenWoken() override;
  void OnClipEvent(const std::string& name);
  void UseController(const char* name);
};

}  // namespace bawl
