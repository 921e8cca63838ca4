// The rule that most managers follow when they wake: the first becomes the instance, and a later copy destroys itself.
#pragma once

#include "engine/scene/node.h"

namespace bawl {

// Answers whether `self` is now the instance.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& self) {
  if (instance) {
    self.node().Destroy();
    return false;
  }
  instance = self;
  return true;
}

}  // namespace bawl
