// Holds the forced-update notice for whoever needs to show it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bawl {

class PanelForceUpdate;

class GameVersionDirector : public Component {
 public:
  struct VersionDataSend {
    std::string version;
  };

  static inline Ref<GameVersionDirector> instance;

  bool isVersionLoaded = false;
  Ref<PanelForceUpdate> panelForceUpdate;

 private:
  void WhenActivated() override { instance = *this; }
};

}  // namespace bawl
