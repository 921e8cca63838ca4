// One flying icon of PanelShowResources.
#pragma once

#include "app/data/structs.h"
#include "core/pool/pool.h"
#include "engine/ui/ui_image.h"

namespace bawl {

class ShowResourceItem : public TolvanePool::PooledComponent<ShowResourceItem> {
 public:
  Structs::ResourcesAnimated resourceType{};
  Ref<Node> scaleTransform;  // The picture, scaled apart from the icon itself.
  Ref<UiImage> picture;
  SpritePtr usualLook;  // What the picture shows unless a burst asks for another.
  int flight = 0;       // The burst that it flies in; 0 while it rests in its pool.

  void Setup(Structs::ResourcesAnimated type, const SpritePtr& look = nullptr) {
    resourceType = type;
    if (picture) picture->SetSprite(look ? look : usualLook);
  }
};

}  // namespace bawl
