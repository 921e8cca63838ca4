/*
 * Runs a toast on tweens under one id: a fade in that starts the fade out when it completes, and
 * beside them a rise that switches the node off at its end.
 */
#include "app/common/panel_show_toast.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace bawl {

void PanelShowToast::ShowToast(const std::string& text, float newYPos) {
  constexpr const char* kId = "TOAST_NOTIF";
  constexpr float kRiseDelay = 0.05f;
  Vec3 start = toastPos->LocalPosition();
  if (newYPos != 0) start.y = newYPos;

  // Otherwise the rise of an earlier toast could end during the new one and switch its node off.
  Tweens().Kill(kId);
  canvasGroup->alpha = 0;
  Node& toast = canvasGroup->node().SetActive(true).SetLocalPosition(start);
  toastText->SetText(text);

  Tweens().To(AlphaOf(*canvasGroup), 1, timeToAlpha1).SetId(kId).OnComplete([this] {
    Tweens().To(AlphaOf(*canvasGroup), 0, timeToAlpha0).SetDelay(timeInAlpha1).SetId(kId);
  });
  // This tween alone ends the toast, so fades that outlast kRiseDelay plus timeMove are cut short.
  Tweens()
      .To(Along(Axis::Y, LocalPositionOf(toast)), start.y + finalYPos, timeMove)
      .SetDelay(kRiseDelay)
      .SetEase(Ease::OutCubic)
      .SetId(kId)
      .OnComplete([&toast] { toast.SetActive(false); });
}

}  // namespace bawl
