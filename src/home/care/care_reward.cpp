/*
 * Runs the gift as a job of the GameManager while the calling activity merely waits for it.
 */
#include "home/care/care_reward.h"

#include "app/player/player_manager.h"
#include "app/shell/game_manager.h"
#include "engine/scene/node.h"
#include "home/rewards/coin_gift_popup.h"
#include "home/tasks/task_manager.h"

namespace bawl {
namespace {

constexpr int kCoins = 1;
constexpr int kBonusForAd = 3;

Task<> OfferAndPay(Ref<Node> scene, std::string adPlacement, TaskType task) {
  const int coins =
      co_await CoinGiftPopup::Offer(scene, kCoins, CoinGiftPopup::PopupType::BonusForAd, kBonusForAd, adPlacement);
  // Nothing is credited or paid until the offer has returned its coins, and the save comes last so
  // that it holds both.
  TaskManager::instance->IncreaseProgress(task);
  PlayerManager::instance->AddMoney(coins);
  PlayerManager::Save();
}

}  // namespace

Task<> GiveCareReward(Component& activity, std::string adPlacement, TaskType task) {
  const Ref<Job> paying = GameManager::instance->StartTask(OfferAndPay(activity.node().SceneRoot(), adPlacement, task));
  // The reference turns empty once the job is over.
  co_await Until([paying] { return !paying; });
}

}  // namespace bawl
