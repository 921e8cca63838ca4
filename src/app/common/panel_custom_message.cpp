/*
 * Links static calls to whichever box is listening: ShowMsg raises a static event, Open fills the
 * box from it and keeps the three callbacks, and a click hides the panel and runs the callback
 * kept for that button.
 */
#include "app/common/panel_custom_message.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace bawl {

void PanelCustomMessage::ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonOk,
                                 Callback buttonInCallback) {
  // The empty caption for no makes Open show the lone ok button, and the null close callback hides
  // the close button.
  ShowMsg(msg, header, labelButtonOk, "", std::move(buttonInCallback), nullptr, nullptr);
}

void PanelCustomMessage::ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonYes,
                                 const std::string& labelButtonNo, Callback buttonInCallback,
                                 Callback buttonOutCallback, Callback buttonCloseCallback) {
  OnShowMsg.Raise(msg, header, labelButtonYes, labelButtonNo, std::move(buttonInCallback), std::move(buttonOutCallback),
                  std::move(buttonCloseCallback));
}

void PanelCustomMessage::WhenWoken() {
  // Ok and yes can share a callback, since Open shows only one of them at a time.
  Listen(okButton->onClick, [this] { Answer(currentCallbackIn); });
  Listen(yesButton->onClick, [this] { Answer(currentCallbackIn); });
  Listen(noButton->onClick, [this] { Answer(currentCallbackOut); });
  Listen(closeButton->onClick, [this] { Answer(currentCallbackClose); });
}

void PanelCustomMessage::Open(const std::string& msg, const std::string& header, const std::string& labelYes,
                              const std::string& labelNo, Callback in, Callback out, Callback close) {
  const bool isQuestion = !labelNo.empty();
  okButton->node().SetActive(!isQuestion);
  yesButton->node().SetActive(isQuestion);
  noButton->node().SetActive(isQuestion);
  closeButton->node().SetActive(close != nullptr);
  (isQuestion ? yesText : okText)->SetText(labelYes);
  noText->SetText(labelNo);
  title->SetText(header);
  message->SetText(msg);
  // The callbacks of a message that was still unanswered are dropped here without being called.
  currentCallbackIn = std::move(in);
  currentCallbackOut = std::move(out);
  currentCallbackClose = std::move(close);
  panel->SetActive(true);
}

// By value, since the callback may show the next message and so replace itself.
void PanelCustomMessage::Answer(Callback callback) {
  // Hidden before the callback runs, or a next message shown by the callback would be closed at
  // once.
  panel->SetActive(false);
  if (callback) callback();
}

}  // namespace bawl
