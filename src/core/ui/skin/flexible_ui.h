// The base of the widgets whose look is chosen by name from FlexibleUIData.
#pragma once

#include "core/ui/skin/flexible_ui_data.h"
#include "engine/resources/resources.h"

namespace bawl::UITools {

// Which style a widget wears.
struct FlexibleEnum {
  enum class FlexibleEnumTypes { Text, TextMesh, Button, Toggle };

  explicit FlexibleEnum(FlexibleEnumTypes type) : flexibleEnumType(type) {}
  bool IsNone() const { return enumSelected == "None"; }

  // The first of `styles` with the selected name, or null.
  template <class Style>
  const Style* FindIn(const std::vector<Style>& styles) const {
    const auto found = std::ranges::find(styles, enumSelected, &Style::name);
    return IsNone() || found == styles.end() ? nullptr : &*found;
  }

  std::string enumSelected = "None";
  FlexibleEnumTypes flexibleEnumType;
};

// `Base` is the toolkit's component that the widget extends.
template <class Base = UiComponent>
class FlexibleUI : public Base {
 public:
  std::shared_ptr<FlexibleUIData> skinData;

  // Applies the selected style, which a scene does as it builds the widget. Without a table nothing changes.
  void Skin() {
    if (!skinData) skinData = this->resources().template Load<FlexibleUIData>(FlexibleUIData::kPath);
    if (skinData) OnSkinUI();
  }

 protected:
  virtual void OnSkinUI() {}
  void WhenWoken() override { Skin(); }
};

}  // namespace bawl::UITools
