// One flying icon of PanelShowResources.
#pragma once

#include "app/data/structs.h"
#include "core/pool/pool.h"

namespace bawl {

class ShowResourceItem : public TolvanePool::PooledComponent<ShowResourceItem> {
 public:
  Structs::ResourcesAnimated resourceType{};
  Ref<Node> scaleTransform;  // The picture, scaled apart from the icon itself.

  void Setup(Structs::ResourcesAnimated type) { resourceType = type; }
};

}  // namespace bawl
