// An invitation on the island to feed a hungry doll or to play with a bored one. Any of its buttons destroys it.
#pragma once

#include "engine/scene/node.h"

namespace bawl {

struct BabyInfo;
class UiImage;

class NeedPopup : public Component {
 public:
  enum class NeedPopupType { Food, Play };

  static constexpr const char* kTemplate = "UI/NeedPopup";

  const BabyInfo* targetBaby = nullptr;  // Set it before Setup.
  Ref<UiImage> babyIcon;
  Ref<Node> foodPromptText, playPromptText;
  Ref<Node> foodButton, playButton;
  Ref<UiImage> playButtonUcon;

  void Setup(NeedPopupType popupType);
  void GoToFood();
  void GoToPlay();
  void Close();

 private:
  bool analytics_clicked_interaction_button = false;
};

}  // namespace bawl
