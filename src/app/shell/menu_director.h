// The director of the menu scene, which stays loaded for the whole run. It owns the canvas under which panels are made
// on demand, the panels that are there from the start, and the flags that the other screens consult.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace bawl {

class Camera;
class Canvas;
class CanvasGroup;
class PanelLoading;
class PanelLobby;
class PanelMain;
class PanelPoster;
class PanelShowResources;
class PanelShowToast;
class PanelTransitions;

class MenuDirector : public Component {
 public:
  static inline Ref<MenuDirector> instance;

  Ref<Canvas> canvasScalerMenu;
  Ref<Camera> menuUICamera, menuUICameraParticles;
  Ref<Camera> menuBaseCamera;  // Behind the first-run panels, while there is no scene to look at.
  Ref<Camera> posterUICamera;
  bool blockPanels = false;
  Ref<PanelTransitions> lastPanelShow;
  Ref<PanelMain> panelMain;
  Ref<PanelLobby> panelLobby;
  Ref<PanelLoading> panelLoading;
  Ref<PanelPoster> panelPoster;
  Ref<PanelShowToast> panelShowToast;
  Ref<PanelShowResources> panelShowResources;
  Ref<Component> taskPopup;         // Optional; the first island of a run activates its node.
  bool menuBlocked = false;         // A scene switch has been asked for: the island's buttons ignore taps.
  Ref<CanvasGroup> adLoadingPanel;  // Optional.

  // Routes the run: the terms until they are accepted, the slides until they are finished, then the main menu.
  void Setup();
  void StartTutorial();
  void ActivatePoster(bool state);
  // False when another switch is under way.
  bool OpenCinema(bool fromWorld);
  void ShowMainPanel();
  void HideMainPanel(bool atOnce);

  // Does it, unless panels are blocked.
  void ShowPanel(const std::function<void()>& action) const;
  // For a second of real time.
  void BlockPanels();
  Routine DisableLastPanel(Ref<PanelTransitions> lastPanel);

  void OpenAdLoadingPanel() { ShowAdLoadingPanel(true); }
  void CloseAdLoadingPanel() { ShowAdLoadingPanel(false); }

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void OnChangeResolution();
  Task<> DoBlockPanels();
  void ShowAdLoadingPanel(bool shown);
};

}  // namespace bawl
