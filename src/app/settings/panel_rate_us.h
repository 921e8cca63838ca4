// Asks whether the player likes the game, and leads on to the store's rating or to a feedback form. How far that has
// come is saved, so a finished rating is never asked for again.
#pragma once

#include "app/menu/on_demand_panel.h"
#include "services/store/review_manager.h"

namespace bawl {

class InputField;
class Label;

class PanelRateUs : public OnDemandPanel<PanelRateUs> {
 public:
  static constexpr const char* kName = "PanelRateUs";

  Ref<PanelTransitions> panelQuestion, panelLikeGame, panelDislikeGame;
  // The reward step and what it holds. All are optional, since no answer leads to it.
  Ref<PanelTransitions> panelReward;
  Ref<Label> rewardPanelTitle, rewardLabel;
  Ref<Node> reward;
  Ref<InputField> feedbackText;
  std::function<std::shared_ptr<ReviewManager>()> makeReviewManager = [] { return std::make_shared<ReviewManager>(); };

  void ShowRateUs();
  void OnClickLikeGame() { Answer(true); }
  void OnClickDislikeGame() { Answer(false); }
  void OnClickClaimReward();
  void OnClickLater();
  void OnClickRateUs();
  void OnClickSendFeedback();
  void OnClickCloseFeedback();

 private:
  void Answer(bool likesGame);
  Task<> RequestReviewWindow(std::shared_ptr<ReviewManager> store);
  Task<> ShowReviewWindow(std::shared_ptr<ReviewManager> store);

  std::shared_ptr<ReviewManager> reviewManager;
  std::optional<ReviewManager::ReviewInfo> reviewInfo;
};

}  // namespace bawl
