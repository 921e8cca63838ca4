// The base of every panel: it shows and hides its node with a fade or a punch, on game time.
//
// A new transition stops the tweens of the one before, but never its delayed steps: a Show soon after a fading Hide is
// still followed by that Hide's deactivation.
#pragma once

#include "engine/scene/node.h"

namespace bawl {

class CanvasGroup;
class Tween;

class PanelTransitions : public Component {
 public:
  // Scale animates nothing, and does not hide the panel either.
  enum class TypeTransitions { None, Fade, Punch, Scale };
  using Callback = std::function<void()>;

  Ref<CanvasGroup> panelFade;
  Ref<CanvasGroup> backgroundFadeForPunch;  // Optional.
  Ref<Node> panelPunch;
  TypeTransitions typeShow = TypeTransitions::None;
  TypeTransitions typeHide = TypeTransitions::None;
  float fadeTime = 0;
  float delayShow = 0;  // Of the Fade show only.
  bool DesactiveWhenHide = true;
  bool DestroyWhenHide = false;
  bool HideOnClear = false;
  bool HandleLastPanel = true;

  virtual void Show(float delay);
  // A show of another duration, which is not reported as the last panel.
  virtual void ShowWithFade(float localFadeTime);
  virtual void ShowWithHide(float timeToHide, float delay);
  virtual void Hide() { Hide(false, 0, nullptr); }
  // `obligue` skips the fade. `onHidden` is called when the panel is deactivated or destroyed.
  virtual void Hide(bool obligue, float delay, Callback onHidden);
  virtual void HideForceDestroy();

  // Hidden, and only waiting to be destroyed.
  bool IsLeaving() const { return leaving; }

 protected:
  // An override must call it.
  void WhenActivated() override;
  virtual void OnHideOnClear();

 private:
  void BeginTransition();
  void AnimateIn(float seconds, float delay);
  void FadeOut(bool obligue, float delay);
  void PunchOut(float delay);
  Tween& FadeTo(CanvasGroup& group, float alpha, float seconds);
  void After(float delay, void (PanelTransitions::*step)());
  void ActiveInTime();
  void DesactiveInTime();
  void DestroyInTime();
  void CallBack() const;

  Callback callback;
  std::vector<Ref<Tween>> listTweens;
  bool leaving = false;
};

}  // namespace bawl
