/*
 * Keeps the player's answer and the step reached. MoveTo sets the state before it saves, and
 * LikeGame sets the answer before it moves, so one save follows both. SetPlayerLikeGame on its own
 * does not save.
 */
#include "app/player/rate_us_manager.h"

#include "app/player/player_manager.h"
#include "services/analytics/persistent_data_object.h"

namespace bawl {

void RateUsManager::SetPlayerLikeGame(bool like) {
  _playerLikeGame = like;
  if (const auto store = PersistentDataObject::instance) {
    store->SetString(STRING_PARAMS::like_game, like ? "LIKE" : "DISLIKE");
  }
}

void RateUsManager::LikeGame(bool like) {
  SetPlayerLikeGame(like);
  MoveTo(Structs::RateUsStates::LikeGameShown);
}

void RateUsManager::SaveData() { PlayerManager::Save(); }

void RateUsManager::MoveTo(Structs::RateUsStates state) {
  rateUsState = state;
  SaveData();
}

}  // namespace bawl
