// The carousel of posters, turned by dragging, by swiping or by its arrows. It always opens on the first.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

class CustomPoster;
class PagingView;

class PanelCustomPoster : public PanelTransitions {
 public:
  Ref<PagingView> horizontalScroll;
  std::vector<Ref<Node>> panels;
  std::vector<Ref<CustomPoster>> posters;  // One for each page.
  int currentPage = 0;

  void Setup();
  void UpdatePosters();
  CustomPoster& GetCurrentPoster() const { return *posters.at(currentPage); }
  // To the nearest active page in the direction of its sign, if there is one.
  void OnClickNextPage(int increment);
  void OnClickPage(int index);
  void OnChangePage(int index) { currentPage = index; }

 private:
  void WhenActivated() override;
  void WhenDeactivated() override;
  Routine OpenOnFirstPage();
};

}  // namespace bawl
