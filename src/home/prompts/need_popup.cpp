/*
 * Setup dresses the popup for one need of targetBaby, showing either the food or the play button
 * and text. GoToFood and GoToPlay lead to the doll's house or minigame, and both end in Close,
 * which logs how the popup ended and destroys it.
 */
#include "home/prompts/need_popup.h"

#include "app/data/game_info_manager.h"
#include "app/menu/panel_minigames_selector.h"
#include "app/shell/scene_loader.h"
#include "core/enum_names.h"
#include "engine/ui/ui_image.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/records/baby_info.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {

void NeedPopup::Setup(NeedPopupType popupType) {
  const bool food = popupType == NeedPopupType::Food;
  foodButton->SetActive(food);
  foodPromptText->SetActive(food);
  playButton->SetActive(!food);
  playPromptText->SetActive(!food);

  const GameInfoManager& info = *GameInfoManager::Instance();
  const BabyData& doll = *info.GetBaby(targetBaby->babyName);
  // Her face says what she asks for: a hungry doll does not beam.
  babyIcon->SetSprite(food ? ToString(doll.babyName) + "Hungry" : doll.buttonIcon);
  // A doll without a minigame leaves the icon as it was, which does not show, as such a doll is
  // only ever invited to food.
  if (const MinigameData* game = info.GetMinigame(doll.miniGame)) playButtonUcon->SetSprite(game->buttonIcon);
}

void NeedPopup::GoToFood() {
  // While a scene switch is under way the tap is ignored, and the popup is neither marked as used
  // nor closed here.
  if (SceneLoader::instance->IsSwitching()) return;
  // This must come before Close, which reads it to log "interact" rather than "close".
  analytics_clicked_interaction_button = true;
  const Structs::Babies baby = targetBaby->babyName;
  GameDirector::instance->EnterHouse(true, GameInfoManager::Instance()->GetHouseSceneIndex(baby), baby);
  HomeDirector::nextQuickAccess = HomeDirector::QuickAccessArea::Food;
  Close();
}

void NeedPopup::GoToPlay() {
  if (SceneLoader::instance->IsSwitching()) return;
  analytics_clicked_interaction_button = true;
  // The minigame gets the doll's own record, so targetBaby must still be set when the button is
  // pressed.
  PanelMinigamesSelector::instance().StartMinigame(targetBaby);
  Close();
}

void NeedPopup::Close() {
  // A Close that comes from elsewhere, such as the manager's at a scene switch, is logged as
  // "close".
  QVAnalyticsManager::Instance().LogEvent(
      NeedPromptPopupClose(analytics_clicked_interaction_button ? "interact" : "close"));
  node().Destroy();
}

}  // namespace bawl
