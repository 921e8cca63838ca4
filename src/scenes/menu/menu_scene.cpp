/*
 * Registers the menu scene and the templates of panels made on demand. MenuScene builds what must
 * be there from the start: the director, its cameras, and one canvas holding the lasting panels,
 * whose references go to the director. The builders of the separate panels run only when their
 * template is asked for, so DefineMenu has to come before any such request.
 */
#include "scenes/menu/menu_scene.h"

#include "app/common/panel_show_resources.h"
#include "app/common/panel_show_toast.h"
#include "app/first_run/panel_terms_and_privacy.h"
#include "app/first_run/panel_terms_and_privacy_menu.h"
#include "app/first_run/panel_tutorial.h"
#include "app/menu/panel_loading.h"
#include "app/menu/panel_lobby.h"
#include "app/menu/panel_main.h"
#include "app/menu/panel_minigames_selector.h"
#include "app/menu/panel_news.h"
#include "app/settings/panel_force_update.h"
#include "app/settings/panel_rate_us.h"
#include "app/settings/panel_settings.h"
#include "app/shell/game_version_director.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "home/album/panel_favourite_babies.h"
#include "home/directors/game_director.h"
#include "home/hud/panel_game.h"
#include "home/prompts/interaction_prompt_popup_manager.h"
#include "home/tasks/task_popup.h"
#include "scenes/home/home_scene.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/parents/parents_area.h"
#include "scenes/widgets/widgets.h"

namespace bawl {
namespace {

using namespace widgets;

// Every scene's camera stacks these on itself. They see no models: what names one as its camera is painted over the
// scene and under the menu canvas, which needs no camera, since it must also cover the gap between two scenes.
Camera& OverlayCamera(Node& root, std::string name) {
  auto& camera = root.AddChild(std::move(name)).Add<Camera>();
  camera.isOverlay = true;
  // An empty mask matches no layer, so the camera draws none of the scene's objects.
  camera.cullingMask = 0;
  return camera;
}

void MenuScene(Node& root) {
  // The director is made first because nearly everything built below is stored in it.
  MenuDirector& director = root.AddChild("MenuDirector").Add<MenuDirector>();
  director.menuBaseCamera = root.AddChild("BaseCamera").Add<Camera>();
  director.menuBaseCamera->cullingMask = 0;
  director.menuUICamera = OverlayCamera(root, "UICamera");
  director.menuUICameraParticles = OverlayCamera(root, "UICameraParticles");
  AddPosterPress(root, director);
  director.canvasScalerMenu = ScreenCanvas(root, "Canvas", kMenuOrder);

  Node& canvas = director.canvasScalerMenu->node();
  // A panel that starts hidden is assembled completely and switched off afterwards. Its component
  // therefore exists and can be referenced before the panel has ever been shown.
  director.panelMain = canvas.Assemble("PanelMain", menu::MainButtons).SetActive(false).Require<PanelMain>();
  // GameDirector::instance must already be set when this scene is built, because the house's
  // display is made on this canvas but belongs to that director.
  GameDirector::instance->panelGame = AddHouseHud(canvas);
  Group(canvas, "Prompts").Add<InteractionPromptPopupManager>();
  director.panelLobby = canvas.Assemble("PanelLobby", menu::WorldMap).SetActive(false).Require<PanelLobby>();
  director.taskPopup = canvas.Assemble("TaskPopup", menu::DailyTasks).Require<TaskPopup>();
  director.panelShowResources = canvas.Assemble("Rewards", menu::FlyingRewards).Require<PanelShowResources>();
  director.panelLoading =
      canvas.Assemble("PanelLoading", menu::LoadingPictures).SetActive(false).Require<PanelLoading>();
  // Here the director wants only the CanvasGroup, which the AdLoading builder adds to its root for
  // this lookup; without it Require would have nothing to find.
  director.adLoadingPanel = canvas.Assemble("AdLoading", menu::AdLoading).SetActive(false).Require<CanvasGroup>();
  // The version director shares the menu director's node and is handed the notice directly, so the
  // menu director keeps no reference to it.
  director.node().Add<GameVersionDirector>().panelForceUpdate =
      canvas.Assemble("PanelForceUpdate", menu::UpdateNotice).SetActive(false).Require<PanelForceUpdate>();
  // The root stays active, unlike the panels above: the builder hides the box inside it instead.
  // The toast below does the same with its plate.
  canvas.Assemble("MessageBox", menu::MessageBox);
  director.panelShowToast = canvas.Assemble("PanelShowToast", menu::Toast).Require<PanelShowToast>();
}

}  // namespace

void DefineMenu(Scenes& scenes) {
  scenes.Define(SceneLoader::kMenuScene, MenuScene);
  // Paths are taken from the panel classes themselves, so the name registered here and the name
  // the class gives out cannot drift apart.
  scenes.DefineTemplate(PanelTermsAndPrivacy::TemplatePath(), menu::TermsToAccept);
  scenes.DefineTemplate(PanelTermsAndPrivacyMenu::TemplatePath(), menu::TermsToRead);
  scenes.DefineTemplate(PanelTutorial::TemplatePath(), menu::Slides);
  scenes.DefineTemplate(PanelMinigamesSelector::TemplatePath(), menu::MinigameSelector);
  scenes.DefineTemplate(PanelFavouriteBabies::TemplatePath(), menu::Album);
  scenes.DefineTemplate(PanelNews::TemplatePath(), menu::News);
  scenes.DefineTemplate(PanelSettings::TemplatePath(), menu::Settings);
  scenes.DefineTemplate(PanelRateUs::TemplatePath(), menu::RateUs);
  DefineParentsArea(scenes);
  scenes.DefineTemplate(NeedPopup::kTemplate, menu::NeedPrompt);
  scenes.DefineTemplate(FlexibleUIButton::kTemplate, PlainButtonTemplate);
}

}  // namespace bawl
