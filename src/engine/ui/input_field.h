// A box to type in. A tap gives it the keyboard; return, escape or a touch elsewhere takes it away. Text is added and
// removed at the end, and shrinks to fit.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace bawl {

class Label;

class InputField : public PointerHandler {
 public:
  enum class Content { Text, Digits };

  Ref<Label> label;
  Ref<Node> placeholder;  // Optional; shown while the field is empty and idle.
  Content content = Content::Text;
  size_t characterLimit = 200;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool IsFocused() const { return focused_; }

  void OnPointerClick(const PointerEvent&) override { SetFocused(true); }

 protected:
  void WhenActivated() override;
  void WhenDeactivated() override { SetFocused(false); }

 private:
  void SetFocused(bool focused);
  void ReadKeyboard();
  void Type(std::string_view typed);
  void Erase();
  void Display();

  std::string text_;
  bool focused_ = false;
};

}  // namespace bawl
