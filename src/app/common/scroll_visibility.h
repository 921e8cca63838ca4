// Fades out the items of a long list that lie wholly outside its window.
#pragma once

#include "engine/ui/graphic.h"

namespace bawl {

class ScrollVisibility : public Component {
 public:
  std::vector<Ref<CanvasGroup>> canvasGroups;
  Ref<UiRect> visibilityRect;

  void SetItems(std::vector<Ref<CanvasGroup>> items);
  void Setup();

 private:
  void WhenActivated() override;
  void DoUpdate();

  std::vector<Ref<UiRect>> rectTransforms;
};

}  // namespace bawl
