/*
 * Runs the tutorial's pages. Swipes and page clicks go through OnClickPage, which updates the
 * buttons and starts the scroll; when the scroll view settles, the dots follow. Setup has to come
 * first, as it resets the progress that analytics counts from. Finish marks the tutorial done and
 * returns control to MenuDirector.
 */
#include "app/first_run/panel_tutorial.h"

#include "app/player/player_manager.h"
#include "app/shell/menu_director.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/qv_analytics_manager.h"

namespace bawl {
namespace {

constexpr float kDotScale = 0.9f;
constexpr float kCurrentDotScale = 1.2f;
constexpr float kDotSeconds = 0.25f;
// The terms took the tutorial's first steps.
constexpr int kStepOfFirstSlide = 2;

}  // namespace

void PanelTutorial::WhenActivated() {
  PanelTransitions::WhenActivated();
  // A swipe is named for the side it comes from.
  ListenWhileActive(EventsManager::OnSwipeLeft, [this] { OnClickNextPage(-1); });
  ListenWhileActive(EventsManager::OnSwipeRight, [this] { OnClickNextPage(1); });
  ListenWhileActive(horizontalScroll->onPageSettled, &PanelTutorial::OnPageSettled);
}

void PanelTutorial::Setup(int index) {
  ResetDots();
  Show(0);
  // Stops an earlier opening that is still waiting. It must precede StartRoutine, or it would
  // cancel the new one.
  StopRoutines();
  StartRoutine(DoOpenAt(index));
  maxPage = 0;
  pageAnalytics = ToInt(FTUE_STEP_NAME::InfoSlide1);
  AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::InfoSlide1);
}

Routine PanelTutorial::DoOpenAt(int index) {
  co_await EndOfFrame();
  OnClickPage(index);
}

void PanelTutorial::OnClickPage(int index) {
  // The page changes at once, not when the scroll arrives, so a second click during the scroll
  // counts from the new page.
  SetCurrentPage(index);
  horizontalScroll->GoToPage(index);
}

// Gives the nearest active page in that direction, or the current page if there is none. From page
// 1 with page 2 inactive and page 3 active, direction 1 gives 3. Direction 0 skips the loop, which
// would otherwise never advance.
int PanelTutorial::Neighbour(int direction) const {
  for (int page = currentPage + direction; direction != 0 && page >= 0 && page < std::ssize(panels);
       page += direction) {
    if (panels[page]->IsActive()) return page;
  }
  return currentPage;
}

void PanelTutorial::OnClickNextPage(int increment) {
  // Only the sign counts, so an increment of 3 still moves by one active page.
  OnClickPage(Neighbour(glm::sign(increment)));
  // Going back and forth reports nothing new: pages 0, 1, 0, 1 raise the step once.
  if (currentPage > maxPage) {
    maxPage = currentPage;
    AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME{++pageAnalytics});
  }
  // Sent on every call, even if the page stayed the same. Page 0 is step 2 and page 1 is step 3.
  QVAnalyticsManager::Instance().LogEvent(TutorialStepReachedEvent(currentPage + kStepOfFirstSlide));
}

void PanelTutorial::SetCurrentPage(int index) {
  // Must be set before the calls below, since Neighbour searches from currentPage and returns it
  // when that side has no page.
  currentPage = index;
  const bool isLast = Neighbour(1) == index;
  previousButton->SetActive(Neighbour(-1) != index);
  nextButton->SetActive(!isLast);
  finishButton->SetActive(isLast);
}

void PanelTutorial::OnPageSettled(int index) {
  // A slow drag turns the page without being a swipe.
  SetCurrentPage(index);
  // Shrinks and empties all the dots first, so that only the settled page's dot ends up large and
  // full.
  ResetDots();
  UiImage& dot = *buttons.at(index);
  buttonTween = Tweens().Scale(dot.node(), kCurrentDotScale, kDotSeconds).SetEase(Ease::OutBack);
  dot.SetSprite("CircleFull");
}

void PanelTutorial::ResetDots() {
  // A tween still running would go on scaling its dot after the reset.
  Kill(buttonTween);
  for (const Ref<UiImage>& dot : buttons) {
    dot->node().SetLocalScale(kDotScale);
    dot->SetSprite("CircleEmpty");
  }
}

void PanelTutorial::Finish(bool skipped) {
  QVAnalyticsManager::Instance().LogEvent(TutorialEndReachedEvent(currentPage, skipped));
  AnalyticsManager::ReportFtueStep(FTUE_STEP_NAME::InfoSlideFinish);
  // Comes before the menu's Setup, so that it finds the tutorial done, whether finished or
  // skipped.
  PlayerManager::instance->TutorialDone();
  MenuDirector::instance->Setup();
  Hide();
}

}  // namespace bawl
