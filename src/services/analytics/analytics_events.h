// Every analytics event of the game. A house is known by the doll who lives in it, and times are in seconds.
#pragma once

#include <string>

#include "app/data/structs.h"
#include "services/analytics/analytics_event.h"

namespace bawl {

// The first run.
struct TutorialStepReachedEvent : AnalyticsEvent {
  // Being explicit, it keeps a bare int from turning into an event unnoticed.
  explicit TutorialStepReachedEvent(int step);
};
// Like the other events, it adds no data members: name and parameters live in the base class, so
// Log needs nothing virtual.
struct TutorialEndReachedEvent : AnalyticsEvent {
  TutorialEndReachedEvent(int step, bool skipped);
};

// Islands, houses and the album.
struct IslandAccessedEvent : AnalyticsEvent {
  IslandAccessedEvent(Structs::Worlds islandId, const std::string& accessMethod);
};
struct IslandLeftEvent : AnalyticsEvent {
  // A double and a bool convert to each other, so swapping the last two arguments would still
  // compile.
  IslandLeftEvent(Structs::Worlds islandId, double elapsedTime, bool hasInteracted);
};
// The parameter is a doll, although it is named houseId.
struct HouseEnteredEvent : AnalyticsEvent {
  explicit HouseEnteredEvent(Structs::Babies houseId);
};
struct HouseLeftEvent : AnalyticsEvent {
  HouseLeftEvent(Structs::Babies houseId, bool hasInteracted);
};
struct FavoritesEnteredEvent : AnalyticsEvent {
  FavoritesEnteredEvent();
};
// Takes the doll herself, and is logged under a different key from the house events.
struct FavoritesSelectedEvent : AnalyticsEvent {
  explicit FavoritesSelectedEvent(Structs::Babies babyId);
};

// The parents' area.
struct ParentsEnteredEvent : AnalyticsEvent {
  ParentsEnteredEvent();
};
struct ParentsChildrenAddedEvent : AnalyticsEvent {
  explicit ParentsChildrenAddedEvent(int childNumber);
};
struct ParentsInteractionEvent : AnalyticsEvent {
  // Free text that is not checked here: a misspelt id simply becomes a new value in the log.
  explicit ParentsInteractionEvent(const std::string& interactionId);
};

// The cinema; a video is known by its episode's name.
struct CinemaEnteredEvent : AnalyticsEvent {
  explicit CinemaEnteredEvent(const std::string& accessMethod);
};
struct CinemaVideoStartEvent : AnalyticsEvent {
  // The completed event must be given the same id, or the two cannot be matched.
  explicit CinemaVideoStartEvent(const std::string& videoId);
};
struct CinemaVideoCompletedEvent : AnalyticsEvent {
  explicit CinemaVideoCompletedEvent(const std::string& videoId);
};

// Care.
struct BabyFedEvent : AnalyticsEvent {
  // The item is given as text here, not as a position.
  BabyFedEvent(Structs::Babies houseId, const std::string& itemId);
};
// Leaving is an event apart from the care itself, so it can be logged whether or not any feeding
// took place. Bathing and sleeping follow the same pattern.
struct BabyExitFeedingEvent : AnalyticsEvent {
  explicit BabyExitFeedingEvent(Structs::Babies houseId);
};
struct BabyBathedEvent : AnalyticsEvent {
  explicit BabyBathedEvent(Structs::Babies houseId);
};
struct BabyExitBathingEvent : AnalyticsEvent {
  explicit BabyExitBathingEvent(Structs::Babies houseId);
};
struct BabySleptEvent : AnalyticsEvent {
  explicit BabySleptEvent(Structs::Babies houseId);
};
struct BabyExitSleepingEvent : AnalyticsEvent {
  explicit BabyExitSleepingEvent(Structs::Babies houseId);
};
struct BabyPlayedWithEvent : AnalyticsEvent {
  BabyPlayedWithEvent(Structs::Babies houseId, const std::string& interactionId);
};

// Dressing up; `itemId` is the item's position in its category.
struct DresserOpenedEvent : AnalyticsEvent {
  explicit DresserOpenedEvent(Structs::Babies houseId);
};
struct DresserClosedEvent : AnalyticsEvent {
  // Measured by the caller, in seconds with fractions; the rounding happens when the parameter is
  // added.
  DresserClosedEvent(Structs::Babies houseId, double elapsedTime);
};
struct DresserClothesSelectedEvent : AnalyticsEvent {
  // The item is a position, so it means something only together with the category.
  DresserClothesSelectedEvent(Structs::Babies houseId, Structs::CategoryTypes currentCategory, int itemId);
};
struct PhotoboothOpened : AnalyticsEvent {
  PhotoboothOpened(Structs::Babies babyId, const std::string& accessMethod);
};
// Takes no argument, so the caller need not know which doll was being photographed.
struct PhotoboothClosed : AnalyticsEvent {
  PhotoboothClosed();
};

// Minigames.
struct MinigameStartedEvent : AnalyticsEvent {
  MinigameStartedEvent(Structs::MiniGames gameId, Structs::Babies houseId);
};
// The type chosen decides the outcome that is logged; no argument says whether the game was won or
// left.
struct MinigameCompletedEvent : AnalyticsEvent {
  MinigameCompletedEvent(Structs::MiniGames gameId, Structs::Babies houseId, double elapsedTime);
};
struct MinigameAbandonedEvent : AnalyticsEvent {
  // The game comes before the doll in all three minigame events, both here and in what is sent.
  MinigameAbandonedEvent(Structs::MiniGames gameId, Structs::Babies houseId, double elapsedTime);
};

// Letters and prompts.
struct ReadHappinessLetterEvent : AnalyticsEvent {
  explicit ReadHappinessLetterEvent(Structs::Babies houseId);
};
struct NeedPromptPopupOpen : AnalyticsEvent {
  NeedPromptPopupOpen();
};
struct NeedPromptPopupClose : AnalyticsEvent {
  // Says how the prompt was closed, in text chosen by the caller.
  explicit NeedPromptPopupClose(const std::string& accessMethod);
};

// Daily tasks; `source` is the name of the task's type.
struct TaskClickOpenButton : AnalyticsEvent {
  TaskClickOpenButton();
};
struct TaskOpenPopup : AnalyticsEvent {
  TaskOpenPopup();
};
struct TaskClickGo : AnalyticsEvent {
  explicit TaskClickGo(const std::string& source);
};
struct TaskClickCollect : AnalyticsEvent {
  explicit TaskClickCollect(const std::string& source);
};
// Has the same parameter as the Go and Collect events; only the type tells the three stages apart.
struct TaskCompleteRequirements : AnalyticsEvent {
  explicit TaskCompleteRequirements(const std::string& source);
};

// Needs; see QVAnalyticsManager::TryLogStatBarFilled.
struct FillSingleStatBarEvent : AnalyticsEvent {
  // One event stands for one bar, so several bars need several events.
  FillSingleStatBarEvent(Structs::Babies houseId, Structs::Stats filledStatBar);
};
struct FillAllStatBarsEvent : AnalyticsEvent {
  explicit FillAllStatBarsEvent(Structs::Babies houseId);
};

// Ads; `source` says who asked for one.
struct ShowInterstitialAttemptEvent : AnalyticsEvent {
  // Both arguments are strings, so the compiler cannot notice a swap: the source comes first, then
  // the video.
  ShowInterstitialAttemptEvent(const std::string& source, const std::string& videoID);
};
struct ShowInterstitialSuccessEvent : AnalyticsEvent {
  ShowInterstitialSuccessEvent(const std::string& source, const std::string& videoID);
};
// Used in place of a success event when the count should stay separate; it has no room for a
// video.
struct ShowInterstitialCrossPromotionEvent : AnalyticsEvent {
  explicit ShowInterstitialCrossPromotionEvent(const std::string& source);
};
// Rewarded events carry the source alone, with no video id as the interstitial attempt has.
struct ShowRewardedAttemptEvent : AnalyticsEvent {
  explicit ShowRewardedAttemptEvent(const std::string& source);
};
struct ShowRewardedSuccessEvent : AnalyticsEvent {
  explicit ShowRewardedSuccessEvent(const std::string& source);
};

}  // namespace bawl
