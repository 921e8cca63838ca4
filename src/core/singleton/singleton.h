// A base for a component of which the loaded scenes hold one, found when it is first asked for.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace bawl {

class SingletonBase : public Component {
 public:
  static void Attach(Engine& running) { home.Attach(running); }
  static bool Quitting() { return !home || home->IsQuitting(); }

 protected:
  static inline Service<Engine> home;
};

template <class T>
class Singleton : public SingletonBase {
 public:
  bool _persistent = false;  // Outlives its scene; a later copy then destroys its whole object.

  // Null when there is none, and while the game is quitting.
  static T* Instance() {
    if (Quitting()) {
      log::Warn("[Singleton<{}>] Instance will not be returned because the application is quitting.", Name());
      return nullptr;
    }
    if (!_instance) _instance = FindInstance();
    if (!_instance) {
      log::Info(
          "[Singleton<{}>] An instance is needed in the scene and no existing instances were found, returning null",
          Name());
    }
    return _instance.Get();
  }

 protected:
  virtual void OnAwake() {}

 private:
  void WhenWoken() final {
    if (_persistent) {
      if (_instance) return node().Destroy();
      _instance = FindInstance();
      node().SetParent(engine().scenes().Persistent());
    }
    OnAwake();
  }

  static T* FindInstance() {
    const std::vector<T*> found = home->scenes().FindAll<T>();
    if (found.size() > 1) {
      log::Warn(
          "[Singleton<{0}>] There should never be more than one Singleton of type {0} in the scene, but {1} were "
          "found. "
          "The first instance found will be used, and all others will be destroyed.",
          Name(), found.size());
      for (T* extra : found | std::views::drop(1)) extra->Destroy();
    }
    return found.empty() ? nullptr : found.front();
  }

  static std::string Name() { return TypeName(typeid(T)); }

  static inline Ref<T> _instance;
};

}  // namespace bawl
