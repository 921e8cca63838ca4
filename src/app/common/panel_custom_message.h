// The message box. Anyone may show a message, already translated; a new one replaces one that is still open.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace bawl {

class Button;
class Label;

class PanelCustomMessage : public Component {
 public:
  using Callback = std::function<void()>;
  // The message, the header, the captions of yes and no, and what yes, no and close do.
  using DelegateHandlerString = Event<const std::string&, const std::string&, const std::string&, const std::string&,
                                      Callback, Callback, Callback>;
  static inline DelegateHandlerString OnShowMsg;

  Ref<Node> panel;
  Ref<Label> title, message;
  Ref<Button> okButton, yesButton, noButton, closeButton;
  Ref<Label> okText, yesText, noText;

  // Both do nothing while there is no active box. The close button shows only when it has something to do.
  static void ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonOk,
                      Callback buttonInCallback);
  static void ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonYes,
                      const std::string& labelButtonNo, Callback buttonInCallback, Callback buttonOutCallback,
                      Callback buttonCloseCallback);

 private:
  void WhenWoken() override;
  void WhenActivated() override { ListenWhileActive(OnShowMsg, &PanelCustomMessage::Open); }
  void Open(const std::string& msg, const std::string& header, const std::string& labelYes, const std::string& labelNo,
            Callback in, Callback out, Callback close);
  void Answer(Callback callback);

  Callback currentCallbackIn, currentCallbackOut, currentCallbackClose;
};

}  // namespace bawl
