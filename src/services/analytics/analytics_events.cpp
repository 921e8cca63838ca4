/*
 * Gives each analytics event its name and its parameters. A constructor passes a name from
 * AnalyticsEventReferences to the base class, then adds whatever parameters it has under keys from
 * AnalyticsParameterReferences, in the order they will be sent. Dolls, islands, games and the like
 * go through ToString and are sent as text, while durations go through AddTime and become whole
 * seconds. Building an event sends nothing; that takes a call to Log.
 */
#include "services/analytics/analytics_events.h"

#include "services/analytics/analytics_references.h"

namespace bawl {

namespace event = AnalyticsEventReferences;
namespace parameter = AnalyticsParameterReferences;

// The step has the same key here as in TutorialEndReachedEvent, so the two can be compared step by
// step.
TutorialStepReachedEvent::TutorialStepReachedEvent(int step) : AnalyticsEvent(event::tutorial_step_reached) {
  AddCount(parameter::tutorial_step, step);
}

// A finished and a skipped tutorial share this event name; the flag alone tells them apart.
TutorialEndReachedEvent::TutorialEndReachedEvent(int step, bool skipped) : AnalyticsEvent(event::tutorial_end_reached) {
  AddCount(parameter::tutorial_step, step);
  AddFlag(parameter::tutorial_skipped, skipped);
}

// What is sent is the text from ToString, so changing that text splits an island's records into
// old and new values.
IslandAccessedEvent::IslandAccessedEvent(Structs::Worlds islandId, const std::string& accessMethod)
    : AnalyticsEvent(event::island_accessed) {
  AddText(parameter::island_id, ToString(islandId));
  AddText(parameter::island_access_method, accessMethod);
}

IslandLeftEvent::IslandLeftEvent(Structs::Worlds islandId, double elapsedTime, bool hasInteracted)
    : AnalyticsEvent(event::island_left) {
  AddText(parameter::island_id, ToString(islandId));
  // Rounded to whole seconds: a visit of 0.4 s is sent as 0.
  AddTime(parameter::island_elapsed_time, elapsedTime);
  AddFlag(parameter::island_has_interacted, hasInteracted);
}

HouseEnteredEvent::HouseEnteredEvent(Structs::Babies houseId) : AnalyticsEvent(event::house_entered) {
  AddText(parameter::house_id, ToString(houseId));
}

// Unlike IslandLeftEvent, this sends no duration.
HouseLeftEvent::HouseLeftEvent(Structs::Babies houseId, bool hasInteracted) : AnalyticsEvent(event::house_left) {
  AddText(parameter::house_id, ToString(houseId));
  AddFlag(parameter::house_has_interacted, hasInteracted);
}

// With no parameters added, the event is its name and an empty parameter list.
FavoritesEnteredEvent::FavoritesEnteredEvent() : AnalyticsEvent(event::favorites_entered) {}

// The doll goes under baby_id here, not house_id, so a search by house_id does not find these
// events.
FavoritesSelectedEvent::FavoritesSelectedEvent(Structs::Babies babyId) : AnalyticsEvent(event::favorites_selected) {
  AddText(parameter::baby_id, ToString(babyId));
}

ParentsEnteredEvent::ParentsEnteredEvent() : AnalyticsEvent(event::parents_entered) {}

// The event name is children_added, without the "parents" of the type's name. The number is sent
// as given, with no check of its range.
ParentsChildrenAddedEvent::ParentsChildrenAddedEvent(int childNumber) : AnalyticsEvent(event::children_added) {
  AddCount(parameter::child_number, childNumber);
}

ParentsInteractionEvent::ParentsInteractionEvent(const std::string& interactionId)
    : AnalyticsEvent(event::parent_interaction) {
  // The event and its parameter are both called parent_interaction; the two namespace aliases keep
  // them apart.
  AddText(parameter::parent_interaction, interactionId);
}

// Cinema, island and photobooth each have an access-method key of their own, so the ways in are
// not mixed across places.
CinemaEnteredEvent::CinemaEnteredEvent(const std::string& accessMethod) : AnalyticsEvent(event::cinema_entered) {
  AddText(parameter::cinema_access_method, accessMethod);
}

CinemaVideoStartEvent::CinemaVideoStartEvent(const std::string& videoId) : AnalyticsEvent(event::cinema_video_start) {
  // The key cinema_video_id is shared with CinemaVideoCompletedEvent and two of the interstitial
  // events; renaming it affects them all.
  AddText(parameter::cinema_video_id, videoId);
}

CinemaVideoCompletedEvent::CinemaVideoCompletedEvent(const std::string& videoId)
    : AnalyticsEvent(event::cinema_video_completed) {
  AddText(parameter::cinema_video_id, videoId);
}

BabyFedEvent::BabyFedEvent(Structs::Babies houseId, const std::string& itemId) : AnalyticsEvent(event::baby_fed) {
  AddText(parameter::house_id, ToString(houseId));
  // The item is text here, but DresserClothesSelectedEvent sends item_id as a number. Whoever
  // reads that key must look at the event name first.
  AddText(parameter::item_id, itemId);
}

// Carries the doll but not the food; the items are in the BabyFedEvent records.
BabyExitFeedingEvent::BabyExitFeedingEvent(Structs::Babies houseId) : AnalyticsEvent(event::baby_exit_feeding) {
  AddText(parameter::house_id, ToString(houseId));
}

BabyBathedEvent::BabyBathedEvent(Structs::Babies houseId) : AnalyticsEvent(event::baby_bathed) {
  AddText(parameter::house_id, ToString(houseId));
}

BabyExitBathingEvent::BabyExitBathingEvent(Structs::Babies houseId) : AnalyticsEvent(event::baby_exit_bathing) {
  AddText(parameter::house_id, ToString(houseId));
}

BabySleptEvent::BabySleptEvent(Structs::Babies houseId) : AnalyticsEvent(event::baby_slept) {
  AddText(parameter::house_id, ToString(houseId));
}

BabyExitSleepingEvent::BabyExitSleepingEvent(Structs::Babies houseId) : AnalyticsEvent(event::baby_exit_sleeping) {
  AddText(parameter::house_id, ToString(houseId));
}

// The event is called baby_play, which differs from the type's name.
BabyPlayedWithEvent::BabyPlayedWithEvent(Structs::Babies houseId, const std::string& interactionId)
    : AnalyticsEvent(event::baby_play) {
  AddText(parameter::house_id, ToString(houseId));
  AddText(parameter::baby_interaction, interactionId);
}

DresserOpenedEvent::DresserOpenedEvent(Structs::Babies houseId) : AnalyticsEvent(event::dresser_opened) {
  AddText(parameter::house_id, ToString(houseId));
}

DresserClosedEvent::DresserClosedEvent(Structs::Babies houseId, double elapsedTime)
    : AnalyticsEvent(event::dresser_closed) {
  AddText(parameter::house_id, ToString(houseId));
  // The duration's key is customization_time, not one that begins with "dresser".
  AddTime(parameter::customization_time, elapsedTime);
}

DresserClothesSelectedEvent::DresserClothesSelectedEvent(Structs::Babies houseId,
                                                         Structs::CategoryTypes currentCategory, int itemId)
    : AnalyticsEvent(event::dresser_clothes_changed) {
  AddText(parameter::house_id, ToString(houseId));
  // The category must go along with the item: position 3 in one category and position 3 in another
  // are different things.
  AddText(parameter::dresser_item_category, ToString(currentCategory));
  AddCount(parameter::item_id, itemId);
}

PhotoboothOpened::PhotoboothOpened(Structs::Babies babyId, const std::string& accessMethod)
    : AnalyticsEvent(event::photobooth_open) {
  // A third key for a doll, beside house_id and baby_id.
  AddText(parameter::photobooth_baby_id, ToString(babyId));
  AddText(parameter::photobooth_access_method, accessMethod);
}

// Names no doll; that is found only in the PhotoboothOpened event.
PhotoboothClosed::PhotoboothClosed() : AnalyticsEvent(event::photobooth_closed) {}

MinigameStartedEvent::MinigameStartedEvent(Structs::MiniGames gameId, Structs::Babies houseId)
    : AnalyticsEvent(event::minigame_started) {
  AddText(parameter::game_id, ToString(gameId));
  AddText(parameter::house_id, ToString(houseId));
}

// Has the same parameters in the same order as MinigameAbandonedEvent, so the two outcomes differ
// only by event name. A parameter added to one is probably wanted in the other.
MinigameCompletedEvent::MinigameCompletedEvent(Structs::MiniGames gameId, Structs::Babies houseId, double elapsedTime)
    : AnalyticsEvent(event::minigame_completed) {
  AddText(parameter::game_id, ToString(gameId));
  AddText(parameter::house_id, ToString(houseId));
  AddTime(parameter::game_elapsed_time, elapsedTime);
}

MinigameAbandonedEvent::MinigameAbandonedEvent(Structs::MiniGames gameId, Structs::Babies houseId, double elapsedTime)
    : AnalyticsEvent(event::minigame_abandoned) {
  AddText(parameter::game_id, ToString(gameId));
  AddText(parameter::house_id, ToString(houseId));
  AddTime(parameter::game_elapsed_time, elapsedTime);
}

ReadHappinessLetterEvent::ReadHappinessLetterEvent(Structs::Babies houseId)
    : AnalyticsEvent(event::read_happiness_letter) {
  AddText(parameter::house_id, ToString(houseId));
}

// Opening sends no parameters, while closing says how it was done.
NeedPromptPopupOpen::NeedPromptPopupOpen() : AnalyticsEvent(event::open_need_prompt_popup) {}

NeedPromptPopupClose::NeedPromptPopupClose(const std::string& accessMethod)
    : AnalyticsEvent(event::close_need_prompt_popup) {
  AddText(parameter::interaction_prompt_close_access_method, accessMethod);
}

TaskClickOpenButton::TaskClickOpenButton() : AnalyticsEvent(event::task_click_open_button) {}

TaskOpenPopup::TaskOpenPopup() : AnalyticsEvent(event::task_open_popup) {}

// The three task events that take a source share the key task_action_source, so one task type can
// be followed through them.
TaskClickGo::TaskClickGo(const std::string& source) : AnalyticsEvent(event::task_click_go) {
  AddText(parameter::task_action_source, source);
}

TaskClickCollect::TaskClickCollect(const std::string& source) : AnalyticsEvent(event::task_click_collect) {
  AddText(parameter::task_action_source, source);
}

TaskCompleteRequirements::TaskCompleteRequirements(const std::string& source)
    : AnalyticsEvent(event::task_complete_requirements) {
  AddText(parameter::task_action_source, source);
}

FillSingleStatBarEvent::FillSingleStatBarEvent(Structs::Babies houseId, Structs::Stats filledStatBar)
    : AnalyticsEvent(event::fill_single_stat_bar) {
  AddText(parameter::house_id, ToString(houseId));
  AddText(parameter::filled_stat_bar, ToString(filledStatBar));
}

// Names no bar, since the event concerns all of them; FillSingleStatBarEvent says which one was
// filled.
FillAllStatBarsEvent::FillAllStatBarsEvent(Structs::Babies houseId) : AnalyticsEvent(event::fill_all_stat_bars) {
  AddText(parameter::house_id, ToString(houseId));
}

ShowInterstitialAttemptEvent::ShowInterstitialAttemptEvent(const std::string& source, const std::string& videoID)
    : AnalyticsEvent(event::show_interstitial_attempt) {
  AddText(parameter::ad_access_method, source);
  // Added even when the id is empty, so the parameter is there for an interstitial with no video
  // too.
  AddText(parameter::cinema_video_id, videoID);
}

// Uses the same keys as the attempt, which lets successes be set against attempts for each source.
ShowInterstitialSuccessEvent::ShowInterstitialSuccessEvent(const std::string& source, const std::string& videoID)
    : AnalyticsEvent(event::show_interstitial_success) {
  AddText(parameter::ad_access_method, source);
  AddText(parameter::cinema_video_id, videoID);
}

// Has a name of its own and no video id, so it does not count among the ordinary interstitial
// successes.
ShowInterstitialCrossPromotionEvent::ShowInterstitialCrossPromotionEvent(const std::string& source)
    : AnalyticsEvent(event::show_interstitial_crosspromotion) {
  AddText(parameter::ad_access_method, source);
}

ShowRewardedAttemptEvent::ShowRewardedAttemptEvent(const std::string& source)
    : AnalyticsEvent(event::show_rewarded_attempt) {
  AddText(parameter::ad_access_method, source);
}

// Same key as ShowRewardedAttemptEvent, again so that the two can be compared by source.
ShowRewardedSuccessEvent::ShowRewardedSuccessEvent(const std::string& source)
    : AnalyticsEvent(event::show_rewarded_success) {
  AddText(parameter::ad_access_method, source);
}

}  // namespace bawl
