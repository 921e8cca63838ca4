// A panel that is made on first use, under the menu canvas, from the template "UI/Panels/" + Panel::kName, and made
// again once a hide has destroyed it. A new one is active at once.
#pragma once

#include "core/ui/panel_transitions.h"

namespace bawl {

// Instantiates "UI/Panels/<name>" under the menu canvas.
Node& CreateMenuPanel(std::string_view name);

template <class Panel, class Base = PanelTransitions>
class OnDemandPanel : public Base {
 public:
  static std::string TemplatePath() { return std::string("UI/Panels/") + Panel::kName; }

  static Panel& instance() {
    if (!_instance || _instance->IsLeaving()) _instance = CreateMenuPanel(Panel::kName).template Require<Panel>();
    return *_instance;
  }
  static bool IsInstantiate() { return static_cast<bool>(_instance); }
  static bool IsIntantiate() { return IsInstantiate(); }
  // It exists, and is not on its way out.
  static bool IsShowing() { return _instance && _instance->IsActive() && !_instance->IsLeaving(); }

 private:
  static inline Ref<Panel> _instance;
};

}  // namespace bawl
