#pragma once

#include "engine/scene/component.h"

namespace bawl {

class Label;
class UiImage;

// A poster: its artwork, the logo and the name of the selected child.
class CustomPoster : public Component {
 public:
  Ref<UiImage> logo, poster;
  Ref<Label> childName;

  // Posters are numbered from 1.
  void Setup(int index);
  void ShowLogo();
  void ShowChildName();
  void OnClickPoster();
};

}  // namespace bawl
