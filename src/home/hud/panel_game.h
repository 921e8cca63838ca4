// The HUD of a house: the four need bars and the gift bar above, the actions below, and an arrow on either side.
//
// Bars glide at a fixed speed towards a target. A need that changes sends tears flying into its bar; one that reaches
// the top earns happiness, which flies on into the gift bar. Those routines run on the play director, so that what the
// child has earned arrives even while the HUD is hidden. There is one HUD for the whole run.
#pragma once

#include <vector>

#include "app/data/happiness_gifts_info.h"
#include "core/ui/panel_transitions.h"
#include "home/hud/bar_shaker.h"

namespace bawl {

class UiImage;
class UiRect;

class PanelGame : public PanelTransitions {
 public:
  using HappinessGift = HappinessGiftsInfo::HappinessGift;

  struct TargetBarInfo {
    Ref<UiImage> bar;
    float target = 0;
    bool byMat = false;  // The fill is the material's "_FillAmount", not the image's own.

    const Object* barId() const;
    float fillAmount() const;
    void SetFillAmount(float amount) const;
  };

  Ref<UiRect> panelTop, panelBottom, prevArrow, nextArrow;
  Ref<UiImage> minigameIcon;
  // A bar's parent is its frame. The gift bar's frame holds all that belongs to it.
  Ref<UiImage> hygienneBar, hungryBar, energyBar, happinessBar, happinessGiftBar;
  Ref<UiImage> hygienneBG, hungryBG, energyBG, happinessBG;  // Warnings, shown while a need is nearly empty.
  Ref<UiImage> dresserNewIcon;
  Ref<UiImage> dresserButton, foodButton, minigameButton;
  Ref<Node> item;  // A gift on its way to its button.
  Ref<UiImage> itemIcon;
  std::vector<TargetBarInfo> targets;
  float totalBarTime = 3.5f;  // From empty to full.

  void Setup(Structs::Babies idBaby);
  void Show(float delay) override;
  void ShowUI();
  // Slides away, and then hides.
  void HideUI();
  void KillTweens();

  void SetHungry(float value);
  void SetHygienne(float value);
  void SetEnergy(float value);
  void SetHapyness(float value);
  void SetupTween(UiImage& image, float value);
  void SetTarget(const UiImage& bar, float endPos);

  void DoCheckHappinessGift(float level, UiImage& originBar, float delay);
  // For a letter accepted.
  void GainAndCheckHappinessGift();
  // Moves the gift bar to the points there are, or to the top; with an origin bar, happiness flies from there first.
  void SetHappinessGift(UiImage* originBar, float delay, bool full);
  void CheckHideGiftBar();
  void ShowGiftItem(const HappinessGift& gift);
  void ForceShowLetter();

  void OnClickLeft();
  void OnClickRight();
  void OnClickFood();
  void OnClickBath();
  void OnClickSleep();
  void OnClickDress();
  void OnClickMinigame();
  void OnClickHome();

 private:
  void WhenActivated() override;
  void OnSeeItem();
  void Slide(bool in);

  void OnUpdate();
  TargetBarInfo* GetTbi(const UiImage& bar);
  void ShowNeed(UiImage& bar, UiImage& warning, float value, bool force);
  void SetFill(UiImage& bar, float value, bool force);
  void StartFill(UiImage& bar, float endPos, float delay, Callback onEnd);
  Routine DoFill(UiImage& bar, float endPos, float delay, Callback onEnd);
  void VibrateBar(UiImage& bar, float duration, float force);

  void CheckHappinessGift(float level, UiImage& originBar);
  void SetHappinessGiftFromCenter(float delay, bool full);
  void FlyHappiness(Vec3 from, float delay, bool full);
  Routine DoGlow(UiImage& bar);

  BarShaker shaker;
  std::vector<Ref<Tween>> slides;
  Ref<Tween> twScaleGiftIcon, twMoveGiftIcon;
};

}  // namespace bawl
