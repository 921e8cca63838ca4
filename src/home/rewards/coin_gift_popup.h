// The game's one coin reward: so many coins, and perhaps more for watching an ad. Game time stands still while it is
// open. It is used once and only says what the child ended up with; paying is the business of whoever made it.
#pragma once

#include <optional>
#include <string>

#include "core/time/time_scale_manager.h"
#include "engine/scene/component.h"

namespace bawl {

class Button;
class Label;

class CoinGiftPopup : public Component {
 public:
  enum class PopupType { BonusForAd, NoAd };
  static constexpr const char* kTemplate = "UI/CoinGiftPopup";

  // Makes one under `parent` and answers the coins. Await it on a long-lived owner, and they survive the scene.
  static Task<int> Offer(Ref<Node> parent, int baseAmount, PopupType type, int bonusAmount,
                         std::string analyticsSource);

  int currentAmount = 0;
  int bonusAmount = 0;
  std::string analyticsSource;
  Ref<Label> baseAmountText, bonusAmountText;
  Ref<Button> watchAdButton, acceptButton, closeButton;
  Ref<Label> watchAdPrompt;
  // Raised once, as the popup goes, even when it goes with its scene.
  Event<int> coinGiftChosen;

  void Setup(int baseAmount, PopupType type, int bonusAmount, std::string analyticsSource);
  void OnWatchButtonClicked();
  void OnCloseButtonClicked() { Close(); }

 private:
  void WhenDestroyed() override;
  Task<> WatchAd();
  void SetInteractable(bool interactable);
  void Close();

  std::optional<TimeScaleManager::Hold> pauseEffect;
};

}  // namespace bawl
