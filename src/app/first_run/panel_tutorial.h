// The slides that introduce the game. The child pages through them by button, dot or swipe, or skips them.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

class PagingView;
class UiImage;

class PanelTutorial : public OnDemandPanel<PanelTutorial> {
 public:
  static constexpr const char* kName = "PanelTutorial";

  Ref<PagingView> horizontalScroll;
  std::vector<Ref<Node>> panels;      // Next and previous pass over an inactive slide.
  std::vector<Ref<UiImage>> buttons;  // A dot for each slide.
  // Each shows only where it leads somewhere.
  Ref<Node> previousButton, nextButton, finishButton;

  void Setup(int index);
  void OnClickNextPage(int increment);
  void OnClickPage(int index);
  void OnFinishTutorial() { Finish(false); }
  void OnSkipTutorial() { Finish(true); }

 private:
  void WhenActivated() override;
  Routine DoOpenAt(int index);
  // The nearest active slide in that direction, or the current one.
  int Neighbour(int direction) const;
  void OnPageSettled(int index);
  void SetCurrentPage(int index);
  void ResetDots();
  void Finish(bool skipped);

  int currentPage = 0;
  int pageAnalytics = 0;  // The last first-time step that was reported.
  int maxPage = 0;
  Ref<Tween> buttonTween;
};

}  // namespace bawl
