// The game's button: it wears a named style, squashes under the finger and clicks aloud. It does not skin itself when
// it wakes, and it returns to the scale it had then.
#pragma once

#include "core/ui/skin/flexible_ui.h"
#include "engine/ui/button.h"

namespace bawl {
class Tween;
enum class Ease;
}  // namespace bawl

namespace bawl::UITools {

class FlexibleUIText;

enum class SoundTapType { UIForward, UIBack };

class FlexibleUIButton : public FlexibleUI<Button> {
 public:
  static constexpr const char* kTemplate = "UITools/FlexibleUI/Button";

  FlexibleEnum buttonType{FlexibleEnum::FlexibleEnumTypes::Button};
  ButtonMode buttonMode = ButtonMode::Default;
  bool hasPressTween = true;
  Vec3 pressed{0.9f, 0.9f, 1};
  float duration = 0.1f;
  bool hasSound = true;
  SoundTapType soundTapType = SoundTapType::UIForward;
  Ref<FlexibleUIText> buttonText;  // Optional.

  // Those of its own node; either may be null.
  CanvasGroup* canvasGroup() const { return node().Get<CanvasGroup>(); }
  UiImage* image() const { return node().Get<UiImage>(); }
  Event<>& OnClickEvent() { return onClick; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnSkinUI() override;
  void WhenWoken() override { initScale = node().LocalScale(); }

 private:
  void Squash(Vec3 from, Vec3 to, Ease ease);

  Ref<Tween> twButton;
  Vec3 initScale{1};
};

}  // namespace bawl::UITools
