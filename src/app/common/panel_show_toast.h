// A line of text that fades in, drifts up and goes by itself. A new one replaces the one on screen.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class Label;

class PanelShowToast : public PanelTransitions {
 public:
  Ref<Label> toastText;
  Ref<CanvasGroup> canvasGroup;
  Ref<Node> toastPos;
  float finalYPos = 0;  // How far it rises.
  float timeMove = 0;
  float timeToAlpha1 = 0;
  float timeInAlpha1 = 0;
  float timeToAlpha0 = 0;

  // It starts at the local height `newYPos`, where 0 means that of toastPos.
  void ShowToast(const std::string& text, float newYPos = 0);
};

}  // namespace bawl
