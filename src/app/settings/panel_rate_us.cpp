/*
 * Runs the rating dialogue as a small state machine whose state lives in RateUsManager. ShowRateUs
 * hides the step on display and picks the next one from that state; the click handlers change the
 * state and then either call ShowRateUs again or hide the panel. ShowRateUs also makes the review
 * manager that OnClickRateUs hands to its task, so it has to run first.
 */
#include "app/settings/panel_rate_us.h"

#include "app/common/panel_show_toast.h"
#include "app/player/player_manager.h"
#include "app/shell/menu_director.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

using Structs::RateUsStates;

constexpr float kFollowUpDelay = 0.3f;

RateUsManager& Rating() { return *PlayerManager::instance->rateUsManager; }

void ReportRating(std::string state) {
  PersistentDataObject::instance->SetString(STRING_PARAMS::rate_state, std::move(state));
  AnalyticsManager::instance->RateUs();
}

}  // namespace

void PanelRateUs::ShowRateUs() {
  for (const Ref<PanelTransitions>& step : {panelQuestion, panelReward, panelLikeGame, panelDislikeGame}) {
    // A step may be unset, as the reward is optional, hence the null test.
    if (step && step->node().IsActive()) step->Hide(true, 0, nullptr);
  }
  reviewManager = makeReviewManager();
  switch (Rating().rateUsState) {
    case RateUsStates::NotShown:
      panelQuestion->Show(0);
      break;
    case RateUsStates::LikeGameShown:
    case RateUsStates::RewardShown:
    // All three states lead to the step that fits the stored answer, so a player who chose "later"
    // is not asked the first question again.
    case RateUsStates::RateUsLater:
      (Rating().playerLikeGame() ? panelLikeGame : panelDislikeGame)->Show(kFollowUpDelay);
      break;
    case RateUsStates::RateUsCompleted:
      return Hide();
    default:
      // With no step to show, its shade alone would trap the child.
      return Hide(true, 0, nullptr);
  }
  // After an answer the panel is already active and only its step changes. The cases that hide it
  // return earlier and never get here.
  if (!node().IsActive()) Show(0);
}

void PanelRateUs::Answer(bool likesGame) {
  Rating().LikeGame(likesGame);
  ShowRateUs();
}

void PanelRateUs::OnClickClaimReward() {
  Rating().rateUsState = RateUsStates::RewardShown;
  ShowRateUs();
}

void PanelRateUs::OnClickLater() {
  Rating().RateUsLater();
  ReportRating("LATER");
  Hide();
}

void PanelRateUs::OnClickRateUs() {
  // Completion is saved before the store is asked, so a request that fails or is declined does not
  // bring the question back.
  Rating().RateUs();
  ReportRating("RATE");
  // A task, so that it goes on after the panel has hidden.
  StartTask(RequestReviewWindow(reviewManager));
  Hide();
}

void PanelRateUs::OnClickSendFeedback() {
  Rating().SendFeedback();
  PersistentDataObject::instance->SetString(STRING_PARAMS::feedback_text, feedbackText->text());
  AnalyticsManager::instance->Feedback();
  MenuDirector::instance->panelShowToast->ShowToast(engine().localization().Translate("RateUs_Toast"));
  Hide();
}

// Closing the form without sending also completes the rating, so it is not offered again.
void PanelRateUs::OnClickCloseFeedback() {
  Rating().CompleteRateUs();
  Hide();
}

// The task holds its own share of the review manager, which keeps it alive across the waits even
// if ShowRateUs replaces the member meanwhile. Without review info no window is opened.
Task<> PanelRateUs::RequestReviewWindow(std::shared_ptr<ReviewManager> store) {
  reviewInfo = co_await store->RequestReviewFlow();
  if (reviewInfo) co_await ShowReviewWindow(store);
}

Task<> PanelRateUs::ShowReviewWindow(std::shared_ptr<ReviewManager> store) {
  // Needs reviewInfo to be set, which the caller has just checked; it is cleared once the launch
  // is over.
  co_await store->LaunchReviewFlow(*reviewInfo);
  reviewInfo.reset();
}

}  // namespace bawl
