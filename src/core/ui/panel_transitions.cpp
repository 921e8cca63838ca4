/*
 * Shows and hides a panel by fade, punch or plain switching, as typeShow and typeHide say. Each
 * show or hide first goes through BeginTransition(), which stops the tweens of the one before,
 * then starts new ones and sets timed steps through After(). Those steps activate, deactivate or
 * destroy the node, and the last two then run the callback given to Hide().
 */
#include "core/ui/panel_transitions.h"

#include "app/shell/game_manager.h"
#include "app/shell/menu_director.h"
#include "core/events/events_manager.h"
#include "engine/ui/ui_tweens.h"

namespace bawl {
namespace {

// Seconds left for a fade to end before its panel goes.
constexpr float kDeactivationMargin = 0.1f;
constexpr float kDestructionMargin = 0.2f;

constexpr float kPunch = 0.1f;
constexpr int kPunchVibrations = 4;
constexpr float kShrunkScale = 0.3f;

}  // namespace

void PanelTransitions::WhenActivated() {
  ListenWhileActive(EventsManager::OnClearMainMenu, &PanelTransitions::OnHideOnClear);
}

void PanelTransitions::OnHideOnClear() {
  if (HideOnClear) Hide();
}

void PanelTransitions::Show(float delay) {
  After(delay, &PanelTransitions::ActiveInTime);
  AnimateIn(fadeTime, delay);
  if (HandleLastPanel && MenuDirector::instance) MenuDirector::instance->lastPanelShow = *this;
}

void PanelTransitions::ShowWithFade(float localFadeTime) {
  ActiveInTime();
  AnimateIn(localFadeTime, 0);
}

void PanelTransitions::ShowWithHide(float timeToHide, float delay) {
  Show(delay);
  // Counted from this call, not from the end of delay: with a timeToHide of 3 and a delay of 1,
  // hiding starts 2 seconds after the panel appears.
  Delay(timeToHide, [this] { Hide(); });
}

void PanelTransitions::AnimateIn(float seconds, float delay) {
  BeginTransition();
  if (panelFade) panelFade->interactable = true;
  // Scale needs no panelFade; the other types use it without a check from here on.
  if (typeShow == TypeTransitions::Scale) return;
  // Types that don't fade in need full alpha restored, since an earlier hide may have left it at
  // 0.
  panelFade->alpha = typeShow == TypeTransitions::Fade ? 0 : 1;
  // delayShow holds back only this fade, not the background or the punch.
  if (typeShow == TypeTransitions::Fade) FadeTo(*panelFade, 1, seconds).SetDelay(delayShow + delay);
  if (typeShow != TypeTransitions::Punch) return;

  if (backgroundFadeForPunch) {
    backgroundFadeForPunch->alpha = 0;
    FadeTo(*backgroundFadeForPunch, 1, seconds).SetDelay(delay);
  }
  panelPunch->SetLocalScale(1);
  listTweens.emplace_back(
      Tweens().Punch(ScaleOf(*panelPunch), Vec3(kPunch), seconds, kPunchVibrations).SetDelay(delay));
}

void PanelTransitions::Hide(bool obligue, float delay, Callback onHidden) {
  // Stored before anything else, because a hide without animation can call it before Hide()
  // returns.
  callback = std::move(onHidden);
  BeginTransition();
  leaving = DestroyWhenHide && typeHide != TypeTransitions::Scale;
  // A second tap on a panel that is fading away must not do its work again.
  if (typeHide == TypeTransitions::Fade) panelFade->interactable = false;
  if (HandleLastPanel && MenuDirector::instance && GameManager::instance) {
    // Run by GameManager, as this panel may be inactive or destroyed before the routine ends.
    GameManager::instance->StartRoutine(MenuDirector::instance->DisableLastPanel(*this));
  }
  switch (typeHide) {
    case TypeTransitions::None:
      if (!DestroyWhenHide) return DesactiveInTime();
      node().SetActive(false);
      return After(fadeTime + delay + kDestructionMargin, &PanelTransitions::DestroyInTime);
    case TypeTransitions::Fade:
      return FadeOut(obligue, delay);
    case TypeTransitions::Punch:
      return PunchOut(delay);
    case TypeTransitions::Scale:
      return;
  }
}

void PanelTransitions::FadeOut(bool obligue, float delay) {
  if (obligue) {
    panelFade->alpha = 0;
  } else {
    FadeTo(*panelFade, 0, fadeTime).SetDelay(delay);
    // With a fadeTime of 0.5 and a delay of 1, the panel is deactivated at 1.6 seconds or
    // destroyed at 1.7. An immediate hide waits for delay alone.
    delay += fadeTime + (DestroyWhenHide ? kDestructionMargin : kDeactivationMargin);
  }
  if (DestroyWhenHide) {
    After(delay, &PanelTransitions::DestroyInTime);
  } else if (DesactiveWhenHide) {
    After(delay, &PanelTransitions::DesactiveInTime);
  }
}

void PanelTransitions::PunchOut(float delay) {
  if (panelFade) FadeTo(*panelFade, 0, fadeTime).SetDelay(delay);
  // The shrink takes half the fade and ignores delay; its end deactivates the panel whatever the
  // flags say.
  Tween& shrink = Tweens().Scale(*panelPunch, kShrunkScale, fadeTime / 2).SetEase(Ease::InBack);
  listTweens.emplace_back(shrink.OnComplete([this] { DesactiveInTime(); }));
  if (DestroyWhenHide) After(fadeTime + delay + kDestructionMargin, &PanelTransitions::DestroyInTime);
  if (DesactiveWhenHide) After(delay, &PanelTransitions::DesactiveInTime);
}

void PanelTransitions::HideForceDestroy() {
  Hide();
  // Hide() may already have run the callback, which can destroy the panel, hence the check.
  if (IsAlive() && !DestroyWhenHide) After(fadeTime + kDestructionMargin, &PanelTransitions::DestroyInTime);
}

void PanelTransitions::BeginTransition() {
  // Without this, an old shrink could finish during a new show and deactivate the panel. Steps set
  // through After() aren't in the list.
  for (const Ref<Tween>& tween : std::exchange(listTweens, {})) Kill(tween);
  // Undoes a shrink of the node, whether finished or cut short.
  node().SetLocalScale(1);
}

Tween& PanelTransitions::FadeTo(CanvasGroup& group, float alpha, float seconds) {
  return *listTweens.emplace_back(Tweens().To(AlphaOf(group), alpha, seconds));
}

void PanelTransitions::After(float delay, void (PanelTransitions::*step)()) {
  // With no delay the step runs at once, before the caller's next line.
  if (delay > 0) {
    Delay(delay, step);
  } else {
    (this->*step)();
  }
}

void PanelTransitions::ActiveInTime() { node().SetActive(true); }

void PanelTransitions::DesactiveInTime() {
  // Comes before the callback, so a callback that shows the panel again isn't undone.
  node().SetActive(false);
  CallBack();
}

void PanelTransitions::DestroyInTime() {
  node().Destroy();
  CallBack();
}

void PanelTransitions::CallBack() const {
  // A copy, since the callback may hide this panel again.
  if (const Callback call = callback) call();
}

}  // namespace bawl
