// The beach party's panel. Beside what every minigame's does, it has the bar of choices along the bottom, which slides
// up when a step offers them and down when the step is confirmed, and the Next button that confirms it.
#pragma once

#include "engine/math.h"
#include "minigames/minigame_panel.h"

namespace bawl {

class PartyElementButton;
class CanvasGroup;
class UiRect;

class PanelPartyGame : public MinigamePanel {
 public:
  // The order of `interactions`; the screws name theirs.
  enum Hint { kLeftScrewHint, kRightScrewHint, kChooseHint, kDragHint };

  PanelPartyGame();

  Ref<UiRect> _bottomBarRt;
  // Off while the bar is down or going down, so that a button is never taken for a step that is not yet on it.
  Ref<CanvasGroup> _bottomBarGroup;
  Vec2 _bottomBarInitPos{0};  // Where the bar shows.
  Ref<Node> nextButton;
  // In order: a step's handler puts its choice i on button i.
  std::vector<Ref<PartyElementButton>> partyElementButtons;

  void Setup() override;
  void ShowBar();
  // A choice of the step was tapped: the hint to choose, if it has not come yet, stays away.
  void ChoiceMade();
  void HideBar(bool instant);
  void HideBar() { HideBar(false); }

 private:
  void WhenStarted() override { Setup(); }
  void BeginPlay() override;
  float HiddenBarY() const;

  Ref<Job> chooseHint;  // The hint to choose, due a moment after the bar comes up.
};

}  // namespace bawl
