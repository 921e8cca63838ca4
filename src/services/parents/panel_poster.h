#pragma once

#include "core/ui/panel_transitions.h"
#include "engine/ui/ui_image.h"
#include "services/parents/custom_poster.h"

namespace bawl {

// A poster at print size, which only the poster camera sees.
class PanelPoster : public PanelTransitions {
 public:
  Ref<CustomPoster> poster;

  void Setup(const CustomPoster& customPoster) {
    poster->poster->SetSprite(customPoster.poster->sprite());
    poster->ShowChildName();
  }

 private:
  void WhenWoken() override { poster->ShowLogo(); }
};

}  // namespace bawl
