/*
 * Decides which first screen the player gets and passes requests between the panels, the poster
 * and the scene loader. Setup expects the menu scene to be awake and the player and game managers
 * to exist, as it uses them unchecked. After that the canvas follows resolution events, and
 * blockPanels holds back whatever goes through ShowPanel.
 */
#include "app/shell/menu_director.h"

#include "app/first_run/panel_terms_and_privacy.h"
#include "app/first_run/panel_tutorial.h"
#include "app/menu/panel_main.h"
#include "app/player/player_manager.h"
#include "app/shell/device_manager.h"
#include "app/shell/scene_loader.h"
#include "core/events/events_manager.h"
#include "core/ui/panel_transitions.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "home/directors/game_director.h"
#include "services/parents/panel_custom_poster.h"
#include "services/parents/panel_parents.h"
#include "services/parents/panel_parents_main.h"
#include "services/parents/panel_poster.h"

namespace bawl {
namespace {

constexpr float kTimePanelsAreBlocked = 1;
constexpr float kTimeToForgetPanel = 0.5f;

}  // namespace

void MenuDirector::WhenWoken() {
  if (!instance) instance = *this;
}

void MenuDirector::WhenActivated() {
  ListenWhileActive(EventsManager::OnChangeResolution, [this](Vec2) { OnChangeResolution(); });
}

void MenuDirector::OnChangeResolution() {
  canvasScalerMenu->matchWidthOrHeight = DeviceManager::instance->GetCanvasScaler();
}

void MenuDirector::Setup() {
  PlayerManager& player = *PlayerManager::instance;
  blockPanels = false;
  // Goes dark only when both steps are done: accepted terms with an unfinished tutorial still need
  // it.
  menuBaseCamera->node().SetActive(!player.acceptedTerms || !player.tutorialDone);
  ActivatePoster(false);
  if (!player.acceptedTerms) {
    PanelTermsAndPrivacy::instance().Setup();
  } else if (player.tutorialDone) {
    panelMain->Setup();
    GameDirector::instance->HideHudAtOnce();
    player.ManageVersionChangeData();
  } else {
    StartTutorial();
  }
  // The event reports later changes only, so the present shape has to be applied by hand once.
  OnChangeResolution();
}

void MenuDirector::StartTutorial() { PanelTutorial::instance().Setup(0); }

void MenuDirector::ActivatePoster(bool state) {
  posterUICamera->node().SetActive(state);
  panelPoster->node().SetActive(state);
  // The poster is looked up on showing alone, so hiding it from Setup does not reach into the
  // parents' panels.
  if (state) panelPoster->Setup(PanelParents::instance().panelParentsMain->panelCustomPoster->GetCurrentPoster());
}

bool MenuDirector::OpenCinema(bool fromWorld) { return SceneLoader::instance->LoadCinema(fromWorld); }

void MenuDirector::ShowMainPanel() { panelMain->Show(0); }

void MenuDirector::HideMainPanel(bool atOnce) { panelMain->Hide(atOnce, 0, nullptr); }

void MenuDirector::ShowPanel(const std::function<void()>& action) const {
  // A blocked action is dropped, not kept for later.
  if (!blockPanels) action();
}

void MenuDirector::BlockPanels() { StartTask(DoBlockPanels()); }

Task<> MenuDirector::DoBlockPanels() {
  blockPanels = true;
  co_await RealSeconds(kTimePanelsAreBlocked);
  blockPanels = false;
}

Routine MenuDirector::DisableLastPanel(Ref<PanelTransitions> lastPanel) {
  co_await Seconds(kTimeToForgetPanel);
  // Another panel may have been shown during the half second, and must stay remembered.
  if (lastPanelShow == lastPanel) lastPanelShow = nullptr;
}

void MenuDirector::ShowAdLoadingPanel(bool shown) {
  if (!adLoadingPanel) return;
  adLoadingPanel->node().SetActive(shown);
  adLoadingPanel->alpha = shown ? 1 : 0;
  adLoadingPanel->blocksTouches = shown;
}

}  // namespace bawl
