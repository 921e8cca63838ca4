// Decides whether the child, arriving on an island, is invited to look after a doll: never on the first arrival of a
// run, and then on two of every three. It lives in the menu scene, so that it counts across islands.
#pragma once

#include "home/prompts/need_popup.h"

namespace bawl {

class InteractionPromptPopupManager : public Component {
 public:
  static InteractionPromptPopupManager* Instance() { return _instance.Get(); }

  void TryShowPopup();

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  // Null when no doll is in need.
  const BabyInfo* SelectRandomBaby(NeedPopup::NeedPopupType type);

  static inline Ref<InteractionPromptPopupManager> _instance;
  bool blockNextAttempt = true;
  int currentIndex = 0;
  Ref<NeedPopup> prompt;
};

}  // namespace bawl
