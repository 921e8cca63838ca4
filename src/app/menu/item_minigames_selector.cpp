/*
 * Fills one selector cell from an entry of the minigame table and keeps the host doll's live
 * record, which a tap hands to the selector panel.
 */
#include "app/menu/item_minigames_selector.h"

#include "app/data/game_info_manager.h"
#include "app/data/game_settings.h"
#include "app/menu/panel_minigames_selector.h"
#include "app/player/player_manager.h"
#include "app/shell/atlas_manager.h"
#include "core/enum_names.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_image.h"

namespace bawl {

void ItemMinigamesSelector::Setup(int index) {
  const GameInfoManager& info = *GameInfoManager::Instance();
  // The table decides how many cells show: with 8 entries, cell 8 switches itself off here and
  // returns before GetMinigame is asked for it.
  node().SetActive(index < std::ssize(info.minigames));
  if (!node().IsActive()) return;
  _index = index;

  const auto sprite = [](const std::string& name) {
    return AtlasManager::instance->GetSprite(Structs::AtlasTypes::UI, name);
  };
  const MinigameData& game = *info.GetMinigame(_index);
  const BabyData* host = info.GetBaby(game.minigame);
  // Stays null for a game without a host doll. The portrait is then hidden, and StartMinigame
  // takes the null as a wish for the photo booth.
  _babyInfo = host ? PlayerManager::instance->babyManager->GetBaby(host->babyName) : nullptr;
  babyIcon->node().SetActive(host != nullptr);
  if (host) babyIcon->SetSprite(sprite(ToString(host->babyName) + "Button"));
  lockedIcon->node().SetActive(false);
  minigameIcon->color = GameSettings::Instance()->colorSettings.unlockedMinigame;
  minigameIcon->SetSprite(sprite("mg_" + utf8::ToLower(ToString(game.minigame))));
  newIcon->node().SetActive(game.newMinigame);
}

void ItemMinigamesSelector::OnClickMinigame() { PanelMinigamesSelector::instance().StartMinigame(_babyInfo); }

}  // namespace bawl
