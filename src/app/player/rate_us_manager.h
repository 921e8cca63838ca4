#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

// How far the player has come in being asked to rate the game. Every step saves.
class RateUsManager : public Component {
 public:
  bool playerLikeGame() const { return _playerLikeGame; }
  void SetPlayerLikeGame(bool like);

  void LikeGame(bool like);
  void RateUsLater() { MoveTo(Structs::RateUsStates::RateUsLater); }
  void RateUs() { CompleteRateUs(); }
  void SendFeedback() { CompleteRateUs(); }
  void CompleteRateUs() { MoveTo(Structs::RateUsStates::RateUsCompleted); }
  bool IsRateUsCompleted() const { return rateUsState == Structs::RateUsStates::RateUsCompleted; }
  void SaveData();

  Structs::RateUsStates rateUsState = Structs::RateUsStates::NotShown;

 private:
  void MoveTo(Structs::RateUsStates state);

  bool _playerLikeGame = false;
};

}  // namespace bawl
