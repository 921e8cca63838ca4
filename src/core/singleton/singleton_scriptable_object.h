// A base for the game's read-only data assets, of which there is one per type, loaded on first use and then kept.
//
// T has `static std::shared_ptr<T> Read(Resources&)`, which finds its file among the data assets. It answers null when
// there is none, and may throw when the file is bad.
#pragma once

#include <memory>

#include "core/run_state.h"

namespace bawl {

class Resources;

class ScriptableObjects {
 public:
  static void Attach(Resources& resources) { source.Attach(resources); }

 protected:
  static inline Service<Resources> source;
};

template <class T>
class SingletonScriptableObject : public ScriptableObjects {
 public:
  // Null when the asset is missing; the next call looks again.
  static T* Instance() {
    if (!*_instance) _instance = T::Read(*source);
    return _instance->get();
  }

  // Calling it on Instance() is a way of saying: load it now.
  void Init() const {}

 private:
  static inline RunState<std::shared_ptr<T>> _instance;
};

}  // namespace bawl
