// Drives start-up: loads the data and the save, starts the services while a bar eases towards each step's percentage,
// loads the menu scene, hands over to it and unloads the splash.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bawl {

class Canvas;
class Label;
class PanelTransitions;
class UiImage;

class SplashDirector : public Component {
 public:
  Ref<PanelTransitions> panelSplash;
  Ref<Node> logo;
  Ref<Label> loading;
  Ref<UiImage> loadingBar;
  Ref<Canvas> canvasScaler;
  Ref<Label> versionText;

  float currentPercent = 0;  // Where the bar is heading.
  std::string currentInfo;
  bool firstOpen = false;
  std::string firstOpenDate;
  bool withPercent = true;

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void OnChangeResolution();
  void DoUpdate();
  Task<> CheckVersionAndContinue();
  Routine BeginLoading();
  Routine StartServices();
  // Starts it on `owner`, and waits for its end or for that long, whichever comes first.
  Routine WaitAtMost(float seconds, Component& owner, Routine routine);
  Routine LoadMenu();
};

}  // namespace bawl
