/*
 * Hands whatever enters the node's collider with the ingredient tag to CakeManager, which decides
 * whether the bowl takes it.
 */
#include "minigames/cake/interactive_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "minigames/cake/cake_manager.h"

namespace bawl {

void InteractiveObject::WhenWoken() {
  Listen(node().Require<Collider>().onTriggerEnter, [](Collider& other) {
    if (other.node().tag == kIngredientTag) CakeManager::instance->AnimCakeElement(other.node());
  });
}

}  // namespace bawl
