// The topics of EventsManager that nothing raises or hears yet.
#pragma once

#include "core/events/topic_types.h"

namespace bawl {

// Declares its topics in the same pairs of event and raiser as the other groups, and EventsManager
// inherits them, so using one needs no new declaration. Unlike the other groups it also has a
// method, ClearAllEvents, which works on events of this struct alone and leaves the listeners of
// the minigame topics and of EventsManager's own topics in place.
struct SpareTopics : virtual TopicTypes {
  static inline ActionEventInt OnFPS;
  static inline ActionEvent OnChangeSound;
  // No language is passed, so a handler has to read the new one for itself.
  static inline ActionEvent OnChangeLanguage;
  static inline ActionEvent OnFacebookNotConnected;
  static inline ActionEvent OnFacebookConnected;
  static inline ActionEvent OnChangeFriends;
  static inline ActionEvent OnChangeImageFB;
  static inline ActionEvent OnChangeSeason;
  static inline ActionEvent OnPortraitChanged;
  static inline ActionEvent OnAvatarChanged;
  static inline ActionEvent OnChangePlayerFinishGame;
  // The string is passed by const reference and the int by value; a handler that keeps the string
  // copies it.
  static inline ActionEventStringInt OnChangeFriendStatus;
  static inline ActionEventBool OnMailNotification;
  static inline ActionEventInt OnChangeMapSelected;
  static inline ActionEventString OnChangeName;
  static inline ActionEventInt OnChangeLevel;
  static inline ActionEventInt OnChangeCharacterLevel;
  static inline ActionEventString OnScanQR;
  static constexpr Raiser<OnFPS> CastFPS{};
  static constexpr Raiser<OnChangeSound> CastChangeSound{};
  static constexpr Raiser<OnChangeLanguage> CastChangeLanguage{};
  static constexpr Raiser<OnFacebookNotConnected> CastFacebookNotConnected{};
  static constexpr Raiser<OnFacebookConnected> CastFacebookConnected{};
  static constexpr Raiser<OnChangeFriends> CastChangeFriends{};
  static constexpr Raiser<OnChangeImageFB> CastChangeImageFB{};
  static constexpr Raiser<OnChangeSeason> CastChangeSeason{};
  static constexpr Raiser<OnPortraitChanged> CastPortraitChanged{};
  static constexpr Raiser<OnAvatarChanged> CastAvatarChanged{};
  static constexpr Raiser<OnChangePlayerFinishGame> CastChangePlayerFinishGame{};
  static constexpr Raiser<OnChangeFriendStatus> CastChangeFriendStatus{};
  static constexpr Raiser<OnMailNotification> CastMailNotification{};
  static constexpr Raiser<OnChangeMapSelected> CastChangeMapSelected{};
  static constexpr Raiser<OnChangeName> CastChangeName{};
  static constexpr Raiser<OnChangeLevel> CastChangeLevel{};
  static constexpr Raiser<OnChangeCharacterLevel> CastChangeCharacterLevel{};
  static constexpr Raiser<OnScanQR> CastScanQR{};

  // Despite its name it empties only these two.
  static void ClearAllEvents() {
    // Clearing the event leaves its raiser usable: CastChangeSound refers to the event itself, so
    // listeners added later are reached again.
    OnChangeSound.Clear();
    OnChangeLanguage.Clear();
  }
};

}  // namespace bawl
