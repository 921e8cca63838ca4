// Bedtime. The doll gains energy for as long as it lies on its sleep point, and getting up brings a coin gift.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class ParticleSystem;

// The dream above the sleeping doll; the bedroom shows and hides it.
class PanelDreaming : public PanelTransitions {};

class SleepController : public Component {
 public:
  Ref<PanelDreaming> panelDreaming;
  bool isSleeping = false;
  Ref<ParticleSystem> vfx;

  void InitDream();
  void EndDream();
  // A touch on the dream, which leads into the cinema.
  void DreamAction();

 private:
  void WhenActivated() override;
  Routine DoSleeping(float timeToFallAsleep);
  Task<> ManageCoinGift();
};

}  // namespace bawl
