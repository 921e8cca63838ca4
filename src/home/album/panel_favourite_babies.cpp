/*
 * Opens the album by dealing the game's tables out over its cards.
 */
#include "home/album/panel_favourite_babies.h"

#include "app/data/game_info_manager.h"
#include "app/sound/sound_manager.h"
#include "home/album/favourite_character.h"

namespace bawl {
namespace {

void Deal(const auto& table, const auto& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    // Setup() switches a dealt card on again; with five cards and three entries, cards 3 and 4
    // stay off.
    cards[i]->node().SetActive(false);
    if (i < table.size()) cards[i]->Setup(table[i]);
  }
}

}  // namespace

void PanelFavouriteBabies::Setup() {
  PlayVoice(SoundBank::voiceFavoritesBabies2);
  Deal(GameInfoManager::Instance()->babies, favouriteBabies);
  Deal(GameInfoManager::Instance()->pets, favouritePets);
  Show(0);
}

}  // namespace bawl
