/*
 * Dresses the button's image from the style and mode chosen in skinData, and answers presses with
 * a scale tween and a sound. Down and up share Squash, and so one tween slot, with initScale as
 * the resting scale.
 */
#include "core/ui/skin/flexible_ui_button.h"

#include "app/sound/sound_manager.h"
#include "core/ui/skin/flexible_ui_text.h"
#include "engine/tween/tweener.h"

namespace bawl::UITools {

void FlexibleUIButton::OnSkinUI() {
  if (buttonType.IsNone()) return;
  UiImage& face = node().Require<UiImage>();
  face.SetEnabled(true);
  const auto* style = buttonType.FindIn(skinData->flexibleUIButtons);
  // The image is already enabled here, so an unknown style name still leaves it showing its
  // present sprite.
  if (!style) return;
  if (buttonText) buttonText->node().SetActive(style->hasText);
  const auto look =
      std::ranges::find(style->buttonProperties, buttonMode, &FlexibleUIData::FlexibleButtonProperties::buttonMode);
  if (look == style->buttonProperties.end()) return;
  face.SetSprite(look->buttonSprite);
  face.type = look->imageType;
}

void FlexibleUIButton::OnPointerDown(const PointerEvent&) { Squash(initScale, pressed, Ease::OutSine); }

void FlexibleUIButton::OnPointerUp(const PointerEvent&) { Squash(pressed, initScale, Ease::InSine); }

void FlexibleUIButton::Squash(Vec3 from, Vec3 to, Ease ease) {
  if (!interactable || !hasPressTween) return;
  Kill(twButton);
  // Jumps to the starting scale, so a quick tap still shows the whole release from `pressed`.
  node().SetLocalScale(from);
  // In real time, since the buttons of a popup must answer while it has the game paused.
  twButton = Tweens().Scale(node(), to, duration).SetEase(ease).InRealTime();
}

void FlexibleUIButton::OnPointerClick(const PointerEvent& event) {
  constexpr float kTapVolume = 0.2f;
  if (interactable && hasSound) {
    PlaySound(soundTapType == SoundTapType::UIBack ? SoundBank::tapClose : SoundBank::tapButton, kTapVolume);
  }
  // The base runs even when the sound is skipped.
  Button::OnPointerClick(event);
}

}  // namespace bawl::UITools
