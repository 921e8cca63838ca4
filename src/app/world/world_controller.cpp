/*
 * Sets an island up whenever its controller becomes active, and keeps the account of visits in
 * static state that passes from one island to the next. Comparing its own world with the
 * remembered one tells an arrival from a return to the same island. Two delayed tasks, started
 * last, make the offers.
 */
#include "app/world/world_controller.h"

#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "app/world/baby_house.h"
#include "app/world/color_manager.h"
#include "core/enum_names.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "home/needs/time_manager.h"
#include "home/prompts/interaction_prompt_popup_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

constexpr float kTimeToOffer = 2;

// For the rest of the run, and once however many islands are visited.
void ListenForClosedAds(Component& host) {
  for (Event<>* closed : {&AdsController::OnCloseInterstitialAd, &AdsController::OnCloseRewardedAd}) {
    closed->UnsubscribeAll(host);
    closed->Subscribe(host, Event<>::Handler(WorldController::OnAdClosed));
  }
}

}  // namespace

void WorldController::StartBlizzard() {
  // Stopping the clip first keeps two winds from sounding together when the blizzard is asked for
  // again while it blows.
  SoundManager::instance->StopClip(SoundBank::blizzardAmbient);
  SoundManager::instance->PlaySfx(SoundBank::blizzardAmbient, true, SoundManager::kBlizzardVolume);
}

void WorldController::Setup() {
  ListenForClosedAds(engine().scenes().Host());
  if (ColorManager::instance) ColorManager::instance->ChangeColors(world);
  for (const Ref<BabyHouse>& house : babyHouses) house->Setup();
  TimeManager::instance->CheckTime();
  // Coming back to the same island, for instance from a house, reports nothing and keeps the entry
  // time and the flags of the visit.
  if (ToInt(world) != currentWorld) ReportArrival();
  // Cleared after the report, which still reads it.
  comingFromNewIslandPopup = false;
  if (shouldOpenTasks) StartTask(OfferTasks());
  StartTask(OfferPrompt());
}

void WorldController::WhenDeactivated() {
  if (world == Structs::Worlds::OrbelWorld && SoundManager::instance) {
    SoundManager::instance->StopClip(SoundBank::blizzardAmbient);
  }
}

void WorldController::ReportArrival() const {
  const double now = time().RealNow();
  if (!panelNewsIsOpen) IslandAccessedEvent(world, ToString(*latestAccessMethod)).Log();
  // The leaving event needs the old island, its entry time and its interaction flag, so it has to
  // go out before they are overwritten below. An island entered at 40 seconds and left at 100 is
  // reported with 60. At the first arrival of a run currentWorld is 0, and there is nothing to
  // leave.
  if (currentWorld != 0 && !comingFromNewIslandPopup) {
    IslandLeftEvent(static_cast<Structs::Worlds>(*currentWorld), now - currentWorldEntryTime,
                    playerInteractedSinceEntry)
        .Log();
  }
  currentWorld = ToInt(world);
  playerInteractedSinceEntry = false;
  playerWatchedAdSinceEntry = false;
  currentWorldEntryTime = now;
}

// A switch away from the island ends this along with the scene, and the offer is then made on the next island.
Task<> WorldController::OfferTasks() {
  co_await RealSeconds(kTimeToOffer);
  // A missing loader counts as no switch, so the offer is not held up for ever.
  co_await Until([] { return !SceneLoader::instance || !SceneLoader::instance->IsSwitching(); });
  if (MenuDirector::instance && MenuDirector::instance->taskPopup) {
    MenuDirector::instance->taskPopup->node().SetActive(true);
  }
  shouldOpenTasks = false;
}

Task<> WorldController::OfferPrompt() {
  co_await RealSeconds(kTimeToOffer);
  // Looked up after the wait, when there may be no manager.
  if (auto* prompts = InteractionPromptPopupManager::Instance()) prompts->TryShowPopup();
}

}  // namespace bawl
