/*
 * Takes the run from the first picture to the menu as a chain of coroutines. WhenStarted loads the
 * data and the save and starts the update check, which leads to BeginLoading, StartServices and
 * LoadMenu in turn. They set the target percentage and the text, and DoUpdate eases the bar
 * towards that target on each update. The target climbs from 20 to 70 around the services, then
 * starts again from 0 for the menu.
 */
#include "app/shell/splash_director.h"

#include <fmt/format.h>

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "app/shell/device_manager.h"
#include "app/shell/game_manager.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "cinema/game_data_manager.h"
#include "core/events/events_manager.h"
#include "core/ui/panel_transitions.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/version.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/qv_analytics_manager.h"
#include "services/notifications/notifications.h"
#include "services/startup/gaming_services_manager.h"
#include "services/startup/update_checker.h"

namespace bawl {
namespace {

constexpr float kBarEagerness = 5;
// After this the game goes on without consent. A form that is still up can be answered all the same.
constexpr float kLongestConsentWait = 30;
// After this the catalogue loads behind the game, and the cinema opens once it is there.
constexpr float kLongestCatalogueWait = 12;

// Runs on the game manager, since it takes the splash's own director away.
Routine CleanUpSplash(Engine& engine, Ref<PanelTransitions> panelSplash) {
  panelSplash->Hide();
  // The caller is a routine of the splash, and still has to hand over to the menu.
  co_await EndOfFrame();
  engine.scenes().Unload(SceneLoader::kSplashScene);
  co_await NextFrame();
  engine.resources().ReleaseUnused();
}

}  // namespace

void SplashDirector::WhenActivated() {
  ListenWhileActive(EventsManager::OnUpdate, &SplashDirector::DoUpdate);
  ListenWhileActive(EventsManager::OnChangeResolution, [this](Vec2) { OnChangeResolution(); });
  // Before the first picture, which is drawn ahead of WhenStarted's frame.
  logo->SetLocalScale(0);
}

void SplashDirector::WhenStarted() {
  versionText->SetPlainText(std::string(platform::AppVersion()));
  loading->SetText("");
  loading->color.a = 0;
  OnChangeResolution();

  GameInfoManager::Instance()->Init();
  PersistentDataObject::instance->InitParameters();
  PlayerManager::instance->Init();
  firstOpenDate = engine().platform().preferences.GetString("FIRST_OPEN_DATE");
  PersistentDataObject::instance->SetString(STRING_PARAMS::first_open_date, firstOpenDate);
  AnalyticsManager::instance->DeviceInfo();
  StartTask(CheckVersionAndContinue());
}

void SplashDirector::OnChangeResolution() {
  canvasScaler->matchWidthOrHeight = DeviceManager::instance->GetCanvasScaler();
}

void SplashDirector::DoUpdate() {
  // Closes a share of the remaining gap: with a frame of 0.02 s the share is 0.1, so a bar at 0.2
  // heading for 0.7 moves to 0.25. The clamp matters for frames longer than 0.2 s, which would
  // otherwise carry it past the target.
  loadingBar->SetFillAmount(
      std::lerp(loadingBar->fillAmount(), currentPercent / 100, Clamp01(time().Delta() * kBarEagerness)));
  loading->SetText(withPercent ? fmt::format("{} {}%", currentInfo, std::lrint(loadingBar->fillAmount() * 100))
                               : currentInfo);
}

Task<> SplashDirector::CheckVersionAndContinue() {
  using enum UpdateChecker::UpdateState;
  // Stays like this when the check throws, so an exception is treated as a failed check.
  UpdateChecker::UpdateState state = CheckFailed;
  try {
    state = co_await UpdateChecker::Instance().CheckForUpdateAsync();
  } catch (const std::exception& failure) {
    log::Error("Update check failed: {}", failure.what());
  }
  if (state == CheckFailed) log::Warn("[Splash] Update check failed (e.g. sideload APK). Continuing load.");
  // A failed check lets the game go on, and only an available update stops the chain here, with
  // the loading never begun.
  if (state != UpdateAvailable) StartRoutine(BeginLoading());
}

Routine SplashDirector::BeginLoading() {
  loading->SetText("");
  loadingBar->SetFillAmount(0);
  co_await EndOfFrame();
  // A step of 0 counts as a first opening. The answer is kept because the consent check needs it
  // later.
  firstOpen = GameManager::instance->ftueStep == 0;
  if (firstOpen) AnalyticsManager::instance->FirstOpen();
  AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::InitialLoad);
  co_await EndOfFrame();

  withPercent = true;
  Tweens().To(AlphaOf(*loading), 1, 0.3f);
  currentPercent = 20;
  GameManager::instance->gameState = GameManager::GameState::Splash;
  co_await Seconds(1);

  AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::Splash);
  QVAnalyticsManager::Instance();
  currentPercent = 30;
  Tweens().Scale(*logo, 1, 0.4f).SetEase(Ease::OutBack);
  co_await Seconds(1.3);

  co_await StartServices();
  currentPercent = 70;
  // The fixed pauses of 1, 1.3 and 2 s make this at least 4.3 s long, however quick the services
  // are.
  co_await Seconds(2);
  co_await LoadMenu();
}

Routine SplashDirector::WaitAtMost(float seconds, Component& owner, Routine routine) {
  const Ref<Job> job = owner.StartRoutine(std::move(routine));
  const double deadline = time().RealNow() + seconds;
  // The reference goes empty when the job is over. At the deadline, which is in real time, only
  // the waiting ends, and the routine is left running on its owner.
  co_await Until([&] { return !job || time().RealNow() >= deadline; });
}

Routine SplashDirector::StartServices() {
  GamingServicesManager::instance->Initialize();
  currentInfo.clear();
  currentPercent = 48;
  AdsController& ads = *AdsController::instance;
  // Comes before the ads are initialized, so that an answer given in time is there by then.
  // Initialize follows after 30 s at the latest, answered or not.
  co_await WaitAtMost(kLongestConsentWait, ads, ads.CheckAndShowCMP(firstOpen));
  ads.Initialize();
  MobileNotificationsManager::instance->notifications->Init();
  currentPercent = 60;
  GameDataManager& catalogue = *GameDataManager::instance;
  co_await WaitAtMost(kLongestCatalogueWait, catalogue, catalogue.LoadGameInfo());
}

Routine SplashDirector::LoadMenu() {
  withPercent = false;
  currentInfo = engine().localization().Translate("LoadingMenu");
  currentPercent = 0;
  loadingBar->SetFillAmount(0);
  // Held, so that the menu does not wake until the bar has been filled.
  const auto load = engine().scenes().Load(SceneLoader::kMenuScene, Scenes::Activation::Held);
  while (!load->done && load->progress < SceneLoad::kBuilt) {
    currentPercent += load->progress * 100;
    co_await NextFrame();
  }

  currentPercent = 100;
  withPercent = true;
  // Set directly, as easing would still be short of full when the menu takes over.
  loadingBar->SetFillAmount(1);
  load->allowActivation = true;
  // MenuDirector sets its instance on waking, which is the sign that its Setup can be called.
  co_await Until([] { return MenuDirector::instance != nullptr; });
  GameManager::instance->StartRoutine(CleanUpSplash(engine(), panelSplash));
  MenuDirector::instance->Setup();
}

}  // namespace bawl
