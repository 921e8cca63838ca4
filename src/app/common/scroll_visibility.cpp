/*
 * On each update while active, sets an item's alpha to 1 or 0 by whether its world rectangle
 * overlaps the window's.
 */
#include "app/common/scroll_visibility.h"

#include "core/events/events_manager.h"

namespace bawl {

void ScrollVisibility::WhenActivated() {
  Setup();
  ListenWhileActive(EventsManager::OnUpdate, &ScrollVisibility::DoUpdate);
}

void ScrollVisibility::SetItems(std::vector<Ref<CanvasGroup>> items) {
  canvasGroups = std::move(items);
  Setup();
}

void ScrollVisibility::Setup() {
  rectTransforms.clear();
  // An empty group still takes a slot, so that an index means the same item in both lists. After a
  // direct change to canvasGroups, Setup must run again.
  for (const Ref<CanvasGroup>& group : canvasGroups)
    rectTransforms.emplace_back(group ? group->node().Get<UiRect>() : nullptr);
}

void ScrollVisibility::DoUpdate() {
  const Rect window = visibilityRect->WorldRect();
  for (size_t i = 0; i < rectTransforms.size(); ++i) {
    if (rectTransforms[i]) canvasGroups[i]->alpha = Overlaps(rectTransforms[i]->WorldRect(), window) ? 1 : 0;
  }
}

}  // namespace bawl
