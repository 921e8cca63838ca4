#include "services/parents/panel_custom_poster.h"

#include "core/events/events_manager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "services/parents/custom_poster.h"

namespace bawl {

void PanelCustomPoster::WhenActivated() {
  PanelTransitions::WhenActivated();
  ListenWhileActive(horizontalScroll->onPageSettled, &PanelCustomPoster::OnChangePage);
  ListenWhileActive(EventsManager::OnSwipeLeft, [this] { OnClickNextPage(-1); });
  ListenWhileActive(EventsManager::OnSwipeRight, [this] { OnClickNextPage(1); });
}

// The parents' area stays for the run, but its artwork is too big to stay with it.
void PanelCustomPoster::WhenDeactivated() {
  for (const Ref<CustomPoster>& page : posters) {
    if (page && page->poster) page->poster->SetTexture(nullptr);
  }
}

void PanelCustomPoster::Setup() {
  UpdatePosters();
  Show(0);
  StartRoutine(OpenOnFirstPage());
}

Routine PanelCustomPoster::OpenOnFirstPage() {
  co_await EndOfFrame();  // The pages have no size until they have been laid out.
  OnClickPage(0);
}

void PanelCustomPoster::UpdatePosters() {
  for (int i = 0; i < std::ssize(posters); ++i) posters[i]->Setup(i + 1);
}

void PanelCustomPoster::OnClickNextPage(int increment) {
  const int step = glm::sign(increment);
  for (int page = currentPage + step; step != 0 && page >= 0 && page < std::ssize(panels); page += step) {
    if (panels[page]->IsActive()) return OnClickPage(page);
  }
  OnClickPage(currentPage);
}

void PanelCustomPoster::OnClickPage(int index) {
  currentPage = index;
  horizontalScroll->GoToPage(index);
}

}  // namespace bawl
