// The game's event bus. Each topic is an event and its raiser:
//
//   ListenWhileActive(EventsManager::OnChangeMoney, &CoinCounter::Show);      EventsManager::CastChangeMoney(13);
#pragma once

#include "core/events/minigame_topics.h"
#include "core/events/spare_topics.h"

namespace bawl {

// Gathers the game-wide topics and, through its two bases, the minigame and spare ones, so callers
// reach them all by one name. Everything declared here is static, so no object of it is needed and
// an event is one object shared by the whole program. A topic is heard by subscribing to its On
// member and raised by calling the matching Cast member, which forwards its arguments to that
// event. The raiser takes the event as a template argument, so the event has to be declared above
// it.
struct EventsManager : MinigameTopics, SpareTopics {
  // The frame tick.
  static inline ActionEvent OnUpdate;
  static inline ActionEvent OnFixedUpdate;
  static inline ActionEvent OnLateUpdate;
  // UpdateManager hands this raiser to the engine's Update phase; TouchManager and ShakeEvent do
  // their per-frame work on the event it raises.
  static constexpr Raiser<OnUpdate> CastUpdate{};
  static constexpr Raiser<OnFixedUpdate> CastFixedUpdate{};
  static constexpr Raiser<OnLateUpdate> CastLateUpdate{};

  // Touch rays in houses and minigames, and swipes anywhere.
  static inline ActionEventRay OnTouchDown;
  // The ray comes as a const reference, so a handler that needs it after the call keeps a copy.
  // OnTouchUp carries no ray: a handler that wants one there has to remember it from here or from
  // OnTouchDown.
  static inline ActionEventRay OnTouch;
  static inline ActionEvent OnTouchUp;
  static inline ActionEvent OnSwipeLeft;
  static inline ActionEvent OnSwipeRight;
  static inline ActionEvent OnSwipeUp;
  static inline ActionEvent OnSwipeDown;
  static constexpr Raiser<OnTouchDown> CastTouchDown{};
  static constexpr Raiser<OnTouch> CastTouch{};
  static constexpr Raiser<OnTouchUp> CastTouchUp{};
  // SwipeListener raises at most one of these four for a stroke. A stroke of (120, 30) is wider
  // than it is tall and goes towards positive x, so it raises this one.
  static constexpr Raiser<OnSwipeLeft> CastSwipeLeft{};
  static constexpr Raiser<OnSwipeRight> CastSwipeRight{};
  static constexpr Raiser<OnSwipeUp> CastSwipeUp{};
  static constexpr Raiser<OnSwipeDown> CastSwipeDown{};

  // The player's state. Currencies carry their new amount.
  static inline ActionEventInt OnChangeMoney;
  static inline ActionEventInt OnChangeGlowdrops;
  static inline ActionEventInt OnChangeGoldenPacifiers;
  static inline ActionEventInt OnChangeQRScans;
  static inline ActionEvent OnSeeItem;
  static inline ActionEvent OnCheckTime;
  static constexpr Raiser<OnChangeMoney> CastChangeMoney{};
  static constexpr Raiser<OnChangeGlowdrops> CastChangeGlowdrops{};
  static constexpr Raiser<OnChangeGoldenPacifiers> CastChangeGoldenPacifiers{};
  static constexpr Raiser<OnChangeQRScans> CastChangeQRScans{};
  static constexpr Raiser<OnSeeItem> CastOnSeeItem{};
  static constexpr Raiser<OnCheckTime> CastCheckTime{};

  // The screen, menus and islands.
  static inline ActionEventScreenOrientation OnChangeOrientation;
  static inline ActionEventVector2 OnChangeResolution;
  static inline ActionEvent OnClearMainMenu;
  static inline ActionEvent OnDisablePanelLoading;
  static inline ActionEvent OnLoadSceneProps;
  static inline ActionEvent OnClickCinema;
  static inline ActionEventBaby OnUnlockHouse;
  // The listener gets the caller's own Bubble, not a copy, and needs the full definition of Bubble
  // to use it.
  static inline ActionEventBubble OnExplodedBubble;
  static constexpr Raiser<OnChangeOrientation> CastChangeOrientation{};
  static constexpr Raiser<OnChangeResolution> CastChangeResolution{};
  static constexpr Raiser<OnClearMainMenu> CastClearMainMenu{};
  static constexpr Raiser<OnDisablePanelLoading> CastDisablePanelLoading{};
  static constexpr Raiser<OnLoadSceneProps> CastLoadSceneProps{};
  static constexpr Raiser<OnClickCinema> CastClickCinema{};
  static constexpr Raiser<OnUnlockHouse> CastUnlockHouse{};
  static constexpr Raiser<OnExplodedBubble> CastExplodedBubble{};

  // Asks for an interstitial: its placement, and the episode's name for the two video placements.
  static inline ActionEventStringString OnWatchInterstitialAd;
  static constexpr Raiser<OnWatchInterstitialAd> CastOnWatchInterstitialAd{};

  // The house. Walks carry from, to and the activity they lead to.
  static inline ActionEventZone2Act OnPlayPath;
  static inline ActionEventZone2Act OnCompletePath;
  static inline ActionEventZoneAct OnPlayEnterPoint;
  static inline ActionEventZoneAct OnCompleteEnterPoint;
  static inline ActionEventZoneAct OnPlayExitPoint;
  static inline ActionEventZoneAct OnCompleteExitPoint;
  static inline ActionEvent OnGetBottle;
  static inline ActionEvent OnReduceBottle;
  static inline ActionEvent OnClickItem;
  static inline ActionEventVfx OnShowVfx;
  static constexpr Raiser<OnPlayPath> CastPlayPath{};
  static constexpr Raiser<OnCompletePath> CastCompletePath{};
  static constexpr Raiser<OnPlayEnterPoint> CastPlayEnterPoint{};
  static constexpr Raiser<OnCompleteEnterPoint> CastCompleteEnterPoint{};
  static constexpr Raiser<OnPlayExitPoint> CastPlayExitPoint{};
  static constexpr Raiser<OnCompleteExitPoint> CastCompleteExitPoint{};
  static constexpr Raiser<OnGetBottle> CastGetBottle{};
  static constexpr Raiser<OnReduceBottle> CastReduceBottle{};
  static constexpr Raiser<OnClickItem> CastOnClickItem{};
  static constexpr Raiser<OnShowVfx> CastShowVfx{};
};

}  // namespace bawl
