// Keeps ready copies of one template, so that short-lived things are reused instead of made and destroyed each time.
// The pool only keeps the books: placing, showing and hiding a copy is its owner's business.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/scene/node.h"

namespace bawl::TolvanePool {

class IPooleableObject {
 public:
  // A new, inactive copy of this object.
  virtual IPooleableObject& Generate() = 0;
  virtual void DestroyObject() = 0;

 protected:
  ~IPooleableObject() = default;
};

// The usual pooled thing: a component on an assembled node, copied beside itself.
template <class Self>
class PooledComponent : public Component, public IPooleableObject {
 public:
  IPooleableObject& Generate() override {
    return node().Copy(*node().parent()).SetActive(false).template Require<Self>();
  }
  void DestroyObject() override { node().Destroy(); }
};

template <class T>
class Pool {
 public:
  // The template is never handed out, counted or destroyed.
  explicit Pool(T& baseObject) : baseObject(baseObject) {}

  // The copy that has been free longest; else a new one, or null when that is not allowed.
  T* Take(bool createIfNoAvailable) {
    if (availableObjects.empty() && !createIfNoAvailable) return nullptr;
    if (availableObjects.empty()) Grow();
    usedObjects.push_back(availableObjects.front());
    availableObjects.pop_front();
    return usedObjects.back().Get();
  }

  // False for anything that is not in use.
  bool Release(T& m) {
    if (std::erase(usedObjects, &m) == 0) return false;
    availableObjects.push_back(m);
    return true;
  }

  // Copies in use are never destroyed, so the pool may stay larger than asked.
  void SetSize(int size) { ResizePool(size); }

  const std::vector<Ref<T>>& GetUsedObjects() const { return usedObjects; }
  int AvailableObjects() const { return static_cast<int>(availableObjects.size()); }
  int UsedObjects() const { return static_cast<int>(usedObjects.size()); }

 private:
  int GetSize() const { return AvailableObjects() + UsedObjects(); }
  void Grow() { availableObjects.push_back(dynamic_cast<T&>(baseObject->Generate())); }

  void ResizePool(int size) {
    while (GetSize() < size) Grow();
    for (; GetSize() > size && !availableObjects.empty(); availableObjects.pop_front()) {
      availableObjects.front()->DestroyObject();
    }
  }

  std::deque<Ref<T>> availableObjects;
  std::vector<Ref<T>> usedObjects;
  Ref<T> baseObject;
};

}  // namespace bawl::TolvanePool
