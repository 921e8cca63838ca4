// The little bird that lives in one room. It lands about when the doll arrives there, and flutters when touched.
#pragma once

#include "app/data/structs.h"
#include "home/props/interactable.h"

namespace bawl {

class Animator;

class BirdController : public Interactable {
 public:
  // Two triggers of its animator, and the states that it rests in.
  static constexpr const char *landing = "landing", *touch = "touch";
  static constexpr const char *idle = "Idle", *random01 = "Random01", *random02 = "Random02";

  Structs::Zones zone{};
  Ref<Animator> anim;  // On a child, which is what shows and hides.

  void OnTouchThis() override { Touch(); }
  void Touch();
  void LandingAnim();
  bool CheckState(std::string_view state) const;
  static float GetLandingDelay(Structs::Zones from, Structs::Zones to);

 private:
  void WhenActivated() override;
  void WhenStarted() override { StartRoutine(DoRandomAnim()); }
  void WhenDeactivated() override { CancelDelays(); }
  void OnPlayPathListener(Structs::Zones from, Structs::Zones to, Structs::Activities activity);
  Routine DoRandomAnim();
};

}  // namespace bawl
