// Hands out the icons of items, dolls, pets, foods, minigames and moods by name.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace bawl {

class AtlasManager : public Component {
 public:
  static inline Ref<AtlasManager> instance;

  // Empty for a name that the atlas does not hold.
  SpritePtr GetSprite(Structs::AtlasTypes atlas, const std::string& name) const {
    return atlas == Structs::AtlasTypes::UI ? Sprite::Find(resources(), name) : nullptr;
  }

 private:
  void WhenWoken() override {
    if (!instance) instance = *this;
  }
};

}  // namespace bawl
