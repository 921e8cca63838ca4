#pragma once

#include "engine/scene/component.h"

namespace bawl {

class Button;
class Label;
class UiImage;

// One slot of a list of children: a child, the button that adds the next one, or nothing.
class ButtonChild : public Component {
 public:
  Ref<Button> childButton;
  Ref<UiImage> childIcon;
  Ref<Label> childText;
  Ref<UiImage> checkIcon;

  // With `onlySelection` a tap chooses the child; without, it opens her for editing.
  void Setup(int index, bool onlySelection);
  void AddChild(int index);
  void SelectChild(int index);
};

}  // namespace bawl
