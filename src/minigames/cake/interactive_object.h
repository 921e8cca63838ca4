// The bowl's trigger: it takes any egg or ingredient that is carried into it.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class InteractiveObject : public Component {
 public:
  static constexpr const char* kIngredientTag = "Ingredient";

 private:
  void WhenWoken() override;
};

}  // namespace bawl
