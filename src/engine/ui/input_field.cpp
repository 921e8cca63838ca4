/*
 * Edits a string by whole characters from the keyboard events of each frame and shows it through a
 * label. While focused, ReadKeyboard passes typing to Type and Erase, which both go through
 * SetText, so the display and onValueChanged follow each real change. SetFocused turns the
 * window's text input on and off, and raises onEndEdit when focus is lost.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_router.h"
#include "platform/window.h"

namespace bawl {
namespace {

constexpr double kBlinkSeconds = 1;

// What was typed must never be read as a tag. A zero-width space spoils any that it might open.
std::string Defused(std::string_view text) {
  std::string defused;
  for (const char c : text) defused += c == '<' ? std::string("<\u200B") : std::string(1, c);
  return defused;
}

}  // namespace

void InputField::WhenActivated() {
  EveryFrame(Phase::Input, &InputField::ReadKeyboard);
  Display();
}

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Display();
  onValueChanged.Raise(text_);
}

void InputField::SetFocused(bool focused) {
  // Deactivation calls this even on an idle field, which must not raise onEndEdit.
  if (std::exchange(focused_, focused) == focused) return;
  engine().platform().window.SetTextInput(focused);
  Display();
  if (!focused) onEndEdit.Raise(text_);
}

void InputField::ReadKeyboard() {
  if (!focused_) return;
  for (const platform::InputEvent& event : input().Typing()) {
    if (const auto* typed = std::get_if<platform::TextInput>(&event)) Type(typed->text);
    const auto* key = std::get_if<platform::KeyInput>(&event);
    if (!key || !key->down) continue;
    if (key->name == "backspace") Erase();
    // Leaves at once, so events after this key in the same frame are not read.
    if (key->name == "return" || key->name == "escape") return SetFocused(false);
  }
  for (const Touch& touch : input().Touches()) {
    if (touch.phase == TouchPhase::Began && engine().ui().NodeAt(touch.position) != &node()) return SetFocused(false);
  }
  // Needed each frame even without typing, to blink the caret.
  Display();
}

void InputField::Type(std::string_view typed) {
  std::u32string characters = utf8::Decode(text_);
  for (const char32_t c : utf8::Decode(typed)) {
    const bool allowed = content == Content::Digits ? c >= '0' && c <= '9' : c >= ' ';
    // The limit counts code points, not bytes. Text that SetText made longer is kept but cannot
    // grow by typing.
    if (allowed && characters.size() < characterLimit) characters += c;
  }
  SetText(utf8::Encode(characters));
}

void InputField::Erase() {
  std::u32string characters = utf8::Decode(text_);
  if (!characters.empty()) characters.pop_back();
  SetText(utf8::Encode(characters));
}

void InputField::Display() {
  if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
  if (!label) return;
  // Lit for the first half of each second: at 12.3 it shows, at 12.7 it is clear.
  if (!focused_) return label->SetPlainText(text_);
  // The caret blinks by turning clear, so that the text beside it stays where it is.
  const bool lit = std::fmod(time().RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
  // The caret's tag needs rich text, so what was typed has to be defused here, unlike in the idle
  // case above.
  label->SetText(Defused(text_) + (lit ? "|" : "<color=#00000000>|</color>"));
}

}  // namespace bawl
