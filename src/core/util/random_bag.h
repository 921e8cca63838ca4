// Hands out its elements in a shuffled order, each once, and then shuffles again. It must not be empty.
#pragma once

#include "core/util/collection_extensions.h"

namespace bawl {

template <class T>
class RandomBag {
 public:
  RandomBag(std::vector<T> givenElements, Random& random) : elements(std::move(givenElements)), random(random) {
    Reset();
  }

  T NextElement() {
    if (n >= elements.size()) Reset();
    return elements.at(n++);
  }

  void Reset() {
    CollectionExtensions::Shuffle(elements, random);
    n = 0;
  }

 private:
  std::vector<T> elements;
  size_t n = 0;
  Random& random;
};

}  // namespace bawl
