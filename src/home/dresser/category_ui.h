// One tab of a dresser. It wears a badge while its category holds something that the child owns and has not tried on.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class Button;
class UiImage;

class CategoryUI : public Component {
 public:
  Structs::CategoryTypes category{};
  Ref<Button> button;
  Ref<UiImage> icon;  // Tinted by whether the tab is chosen.
  Ref<Node> newIcon;

  void OnClickCategory();
  void ResetCategory() { SetChosen(false); }

 private:
  void WhenActivated() override;
  void SetChosen(bool chosen);
  void RefreshBadge();
};

}  // namespace bawl
