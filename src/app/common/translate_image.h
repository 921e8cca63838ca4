// Fills an image with a picture that has words in it: the texture "Logos/<imgName>_es" in Spanish, and otherwise "_en".
#pragma once

#include "engine/ui/ui_image.h"

namespace bawl {

class TranslateImage : public Component {
 public:
  Ref<UiImage> image;  // Its own node's, if left empty.
  std::string imgName;

  // A missing picture leaves the image empty.
  void Setup();

 private:
  void WhenActivated() override { Setup(); }
};

}  // namespace bawl
