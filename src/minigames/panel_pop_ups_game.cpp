/*
 * Turns taps on the shared popups into bus events, fills in the start popup and pays the prize for
 * a win. GivePrize runs as a task of GameManager and holds the panel by a Ref, which it tests
 * after each wait because the scene may go in the meantime.
 */
#include "minigames/panel_pop_ups_game.h"

#include "app/player/player_manager.h"
#include "app/shell/game_manager.h"
#include "app/shell/scene_loader.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/rewards/coin_gift_popup.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr int kPrize = 6;
constexpr int kBonusForAd = 6;

void RequestExitAd() { EventsManager::CastOnWatchInterstitialAd("exit_minigame", ""); }

Task<> GivePrize(Ref<PanelPopUpsGame> popups, float delay) {
  co_await RealSeconds(delay);
  int coins = kPrize;
  // With the panel gone or a scene switch under way the offer is skipped, so coins stays at 6 and
  // is paid as it is. Otherwise the offer's result decides the sum.
  if (popups && !SceneLoader::instance->IsSwitching()) {
    coins = co_await CoinGiftPopup::Offer(popups->node().SceneRoot(), kPrize, CoinGiftPopup::PopupType::BonusForAd,
                                          kBonusForAd, "finish_game");
  }
  PlayerManager::instance->AddMoney(coins);
  PlayerManager::Save();
  // The panel is tested again because it may have gone while the offer was open; the money is
  // already added and saved by now.
  if (popups) popups->coinsText->SetText(std::to_string(coins));
}

}  // namespace

void PanelPopUpsGame::PrepareInitGame(Structs::MiniGames minigame) {
  panelInitGame->SetActive(true);
  titleGame->SetTerm("MinigameTitle_" + ToString(minigame));
  HomeDirector::fromMiniGame = true;
  HomeDirector::babyLastGame = GameDirector::instance->idBaby;
}

void PanelPopUpsGame::ShowCoinGiftPopupAndGetReward(float delay) {
  GameManager::instance->StartTask(GivePrize(*this, delay));
}

void PanelPopUpsGame::OnClickInitGame() { EventsManager::CastInitGame(); }

void PanelPopUpsGame::OnClickPet(int index) { EventsManager::CastClickPet(index); }

void PanelPopUpsGame::OnClickReplayGame() {
  log::Warn("OnClickReplayGame");
  EventsManager::CastReplayGame();
}

void PanelPopUpsGame::OnClickFinishGame() {
  log::Warn("OnClickFinishGame");
  RequestExitAd();
  EventsManager::CastFinishGame();
}

void PanelPopUpsGame::OnHideFinishGame() { EventsManager::CastHideFinishGame(); }

void PanelPopUpsGame::OnClickExitGame() {
  log::Warn("OnClickExitGame");
  EventsManager::CastExitGame();
  RequestExitAd();
}

void PanelPopUpsGame::OnHideExitGame() { EventsManager::CastHideExitGame(); }

void PanelPopUpsGame::OnClickMicrophone() { EventsManager::CastMicrophone(); }

}  // namespace bawl
