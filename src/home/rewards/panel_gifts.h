// Presents the gift that the happiness points have won, and then starts the points afresh.
#pragma once

#include "app/data/happiness_gifts_info.h"
#include "app/menu/on_demand_panel.h"

namespace bawl {

class Label;
class ParticleSystem;
class UiImage;

class PanelGifts : public OnDemandPanel<PanelGifts> {
 public:
  static constexpr const char* kName = "PanelGifts";

  Ref<Label> title;
  Ref<UiImage> icon;
  HappinessGiftsInfo::HappinessGift currentGift;
  Ref<ParticleSystem> psActionSucess;

  // From Setup until the points that won the gift have been reset.
  static bool IsPresenting() { return presenting != nullptr; }

  void Setup(const HappinessGiftsInfo::HappinessGift& gift, float delay);
  void AcceptButton();
  void RandomSound();

 private:
  void WhenActivated() override;
  static Routine WaitSetHappinessBar(float delay);

  static inline Ref<Job> presenting;
};

}  // namespace bawl
