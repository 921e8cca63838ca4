/*
 * Shows one baby's house on the map and lets the player enter it. Setup prepares the icons,
 * ShowMood refreshes them from the baby's record at each time check, and a tap runs through the
 * menu checks and the scene switch before camera and doors move.
 */
#include "app/world/baby_house.h"

#include "app/player/player_manager.h"
#include "app/shell/atlas_manager.h"
#include "app/shell/menu_director.h"
#include "app/world/panel_video.h"
#include "app/world/world_controller.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/game_director.h"
#include "home/needs/time_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

using Structs::Moods;

constexpr float kLeastForSuperhappy = 0.99f;
constexpr float kLeastForHappy = 0.75f;
constexpr float kLeastForNotgreat = 0.45f;
constexpr float kTimeToKivviasVideo = 2;

}  // namespace

Moods BabyHouse::MoodOf(const BabyInfo& baby) {
  // Higher levels are better, dirtyLevel included. Levels of 1, 1, 0.5 and 0.5 give 0.75, which is
  // just Happy, as each limit belongs to the better mood.
  const float mean = (baby.dirtyLevel + baby.hungryLevel + baby.sleepLevel + baby.boringLevel) * 0.25f;
  if (mean >= kLeastForSuperhappy) return Moods::Superhappy;
  if (mean >= kLeastForHappy) return Moods::Happy;
  return mean >= kLeastForNotgreat ? Moods::Notgreat : Moods::Sad;
}

void BabyHouse::Setup() {
  canvas->camera = CameraManager::instance->mainCamera;
  lockIcon->node().SetActive(false);
  ShowMood();
  newIcon->node().SetActive(PlayerManager::instance->itemManager->HasNotSeenAnyItem(idBaby, false));
}

void BabyHouse::ShowMood() {
  // Fetched again at each refresh, before the mood and letter are read from it.
  babyInfo = &PlayerManager::instance->babyManager->RecordOf(idBaby);
  const Moods mood = MoodOf(*babyInfo);
  moodIcon->node().SetActive(true);
  letterIcon->node().SetActive(babyInfo->hasLetter && babyInfo->showLetter);
  glow->SetActive(mood == Moods::Superhappy);
  // The sprite's name is built from the mood, so each mood needs a matching "Icon_Mood" sprite in
  // the UI atlas.
  moodIcon->SetSprite(AtlasManager::instance->GetSprite(Structs::AtlasTypes::UI, "Icon_Mood" + ToString(mood)));
}

void BabyHouse::OnClickHouse() {
  if (MenuDirector::instance->menuBlocked) return;
  WorldController::playerInteractedSinceEntry = true;
  TimeManager::instance->CheckTime();
  // Asked again in case the menu became blocked during CheckTime.
  if (MenuDirector::instance->menuBlocked) return;

  // The camera stays where it is when another scene switch is under way.
  if (!GameDirector::instance->EnterHouse(true, sceneIndex, idBaby)) return;
  CameraManager::instance->SetCamera(houseCamera);
  AnalyticsManager::ReportInteraction("HOUSE_ENTER");
  for (const Ref<TweenAnimation>& door : doorTweenAnimations) door->Replay();
}

void BabyHouse::UnlockHouse(Structs::Babies babyID) {
  // The event reaches every listening house, so each one answers only for its own baby.
  if (babyID != idBaby) return;
  lockBreakVFX->Play();
  lockIcon->node().SetActive(false);
  if (idBaby == Structs::Babies::Kivvia) Delay(kTimeToKivviasVideo, &BabyHouse::PlayVideoKivvia);
}

void BabyHouse::PlayVideoKivvia() { PanelVideoKivvia::instance().Setup(); }

void BabyHouse::WhenActivated() {
  ListenWhileActive(EventsManager::OnUnlockHouse, &BabyHouse::UnlockHouse);
  ListenWhileActive(EventsManager::OnCheckTime, &BabyHouse::ShowMood);
}

}  // namespace bawl
