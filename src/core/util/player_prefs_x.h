// How a switch is kept in the preferences: the float 1 for on, 0 for off. Any other value reads as off.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/preferences.h"

namespace bawl {

class PlayerPrefsX {
 public:
  static void Attach(platform::Preferences& preferences) { store.Attach(preferences); }

  static void SetBool(std::string_view name, bool value) { store->SetFloat(name, value ? 1 : 0); }
  static bool GetBool(std::string_view name, bool defaultValue = false) {
    return store->HasKey(name) ? store->GetFloat(name) == 1 : defaultValue;
  }

 private:
  static inline Service<platform::Preferences> store;
};

}  // namespace bawl
