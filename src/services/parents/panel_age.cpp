/*
 * Checks the typed year at every update while the panel is active, copies it to the visible label
 * and shows or hides the OK button to match. Setup clears what the last visit left and keeps the
 * callback, which ConfirmAge runs before it hides the panel.
 */
#include "services/parents/panel_age.h"

#include "core/events/events_manager.h"
#include "engine/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "services/parents/typed_text.h"

namespace bawl {
namespace {

constexpr size_t kYearLength = 4;
constexpr int kAdultAge = 18;

}  // namespace

void PanelAge::WhenActivated() {
  PanelTransitions::WhenActivated();
  ListenWhileActive(EventsManager::OnUpdate, &PanelAge::CheckYear);
}

void PanelAge::Setup(Callback onConfirm) {
  ageText->SetPlainText("____");
  inputText->SetText("");
  onConfirmAction = std::move(onConfirm);
  lowAgeText->SetActive(false);
  okButton->SetActive(false);
  Show(0);
  inputText->OnPointerClick({});  // There is nothing to do here but type.
}

void PanelAge::CheckYear() {
  const std::string& typed = inputText->text();
  if (typed.empty()) return;
  if (ageText->text() != typed) ageText->SetPlainText(typed);
  // As a number, 199 would lie far enough back to pass, so a year still being typed is turned away
  // before it is compared.
  if (typed.size() < kYearLength) {
    okButton->SetActive(false);
    return;
  }
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(time().UtcNow()));
  const std::optional<int> born = ParseWholeNumber(typed);
  // In 2024 the latest year that passes is 2006. Only years are compared, and text that is not a
  // whole number counts as too young.
  const bool isAdult = born && *born <= static_cast<int>(today.year()) - kAdultAge;
  lowAgeText->SetActive(!isAdult);
  okButton->SetActive(isAdult);
}

void PanelAge::ConfirmAge() {
  if (onConfirmAction) onConfirmAction();
  Hide();
}

}  // namespace bawl
