// The topics of EventsManager that only the minigames use.
#pragma once

#include "core/events/topic_types.h"

namespace bawl {

// Holds the events and raisers of the minigames, which EventsManager inherits, so callers can
// write EventsManager::CastInitGame() without naming this type. TopicTypes is a virtual base here
// and in SpareTopics, so EventsManager has one copy of it, not two. As the events are static, the
// listeners of different minigames sit on the same event object, and a shared topic such as
// OnExitGame does not say which game raised it.
struct MinigameTopics : virtual TopicTypes {
  // The popups that every minigame shares.
  static inline ActionEvent OnInitGame;
  static inline ActionEvent OnFinishGame;
  static inline ActionEvent OnHideFinishGame;
  static inline ActionEvent OnReplayGame;
  static inline ActionEvent OnExitGame;
  static inline ActionEvent OnHideExitGame;
  static inline ActionEventInt OnClickPet;
  static inline ActionEvent OnMicrophone;
  static constexpr Raiser<OnInitGame> CastInitGame{};
  static constexpr Raiser<OnFinishGame> CastFinishGame{};
  static constexpr Raiser<OnHideFinishGame> CastHideFinishGame{};
  static constexpr Raiser<OnReplayGame> CastReplayGame{};
  static constexpr Raiser<OnExitGame> CastExitGame{};
  static constexpr Raiser<OnHideExitGame> CastHideExitGame{};
  static constexpr Raiser<OnClickPet> CastClickPet{};
  static constexpr Raiser<OnMicrophone> CastMicrophone{};

  // Baking a cake.
  static inline ActionEventGo OnMouseUp;
  static inline ActionEventGo OnSelected;
  static inline ActionEventFloat OnCakeBaseScaleSelected;
  static inline ActionEventBool OnChangeCakeCollisions;
  static inline ActionEvent OnBlowTorches;
  static inline ActionEvent OnChangePhase;
  // The path refers to the caller's string while the scale is a copied Vec3, so a handler that
  // keeps the path for later stores its own string.
  static inline ActionEventStringVe OnCakeObjectScroll;  // A template's path, and its scale.
  static inline ActionEventCakeElement OnNewPieceAdded;
  static constexpr Raiser<OnMouseUp> CastMouseUp{};
  static constexpr Raiser<OnSelected> CastSelected{};
  static constexpr Raiser<OnCakeBaseScaleSelected> CastCakeBaseScaleSelected{};
  static constexpr Raiser<OnChangeCakeCollisions> CastChangeCakeCollisions{};
  static constexpr Raiser<OnBlowTorches> CastBlowTorches{};
  static constexpr Raiser<OnChangePhase> CastChangePhase{};
  static constexpr Raiser<OnCakeObjectScroll> CastCakeObjectScroll{};
  static constexpr Raiser<OnNewPieceAdded> CastNewPieceAdded{};

  // Make-up.
  static inline ActionEvent OnFacePainted;
  static inline ActionEvent OnEndFacePainted;
  // bool and int convert to each other, so the order matters: CastMakeUpInstance(3, true) compiles
  // and arrives as true and 1.
  static inline ActionEventBoolInt OnMakeUpInstance;
  static constexpr Raiser<OnFacePainted> CastFacePainted{};
  static constexpr Raiser<OnEndFacePainted> CastEndFacePainted{};
  static constexpr Raiser<OnMakeUpInstance> CastMakeUpInstance{};

  // The vet.
  static inline ActionVecQuaTrans OnDecal;
  // The two bools can be swapped without an error from the compiler.
  static inline ActionGo2Bool OnOverDecal;
  static inline ActionEvent OnSalute;
  static inline ActionEvent OnShowFuur;
  static inline ActionEvent OnCelebrate;
  static inline ActionEventBool OnPetSad;
  static constexpr Raiser<OnDecal> CastDecal{};
  static constexpr Raiser<OnOverDecal> CastOverDecal{};
  static constexpr Raiser<OnSalute> CastSalute{};
  static constexpr Raiser<OnShowFuur> CastShowFuur{};
  static constexpr Raiser<OnCelebrate> CastCelebrate{};
  static constexpr Raiser<OnPetSad> CastPetSad{};

  // The party.
  static inline ActionEventInt OnSelectPartyElement;
  static constexpr Raiser<OnSelectPartyElement> CastSelectPartyElement{};
};

}  // namespace bawl
