/*
 * Writes the same fill and count into both sets of widgets, then shows only the set that fits the
 * task's state.
 */
#include "home/tasks/task_progress_bar.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "home/tasks/task_progress.h"

namespace bawl {

void TaskProgressBar::UpdateBar(const TaskProgress& progress, bool /*instant*/) {
  const auto draw = [&](const Ref<UiImage>& fill, const Ref<Label>& quantity, bool shown) {
    if (fill) {
      // 2 of 5 fills 0.4. The cast keeps the division from dropping to 0, and the lower limit of 1
      // avoids dividing by zero.
      fill->SetFillAmount(static_cast<float>(progress.currentProgress) / std::max(progress.maxProgress, 1));
      fill->node().SetActive(shown);
    }
    if (quantity) {
      quantity->SetText(fmt::format("{}/{}", progress.currentProgress, progress.maxProgress));
      quantity->node().SetActive(shown);
    }
  };
  draw(fillImagePartial, quantityTextPartial, !progress.isComplete());
  draw(fillImageFull, quantityTextFull, progress.isComplete());
}

}  // namespace bawl
