// Labels that wear a named text style. They do not skin themselves when they wake.
#pragma once

#include "core/ui/skin/flexible_ui.h"

namespace bawl {
class Label;
}

namespace bawl::UITools {

class FlexibleUIText : public FlexibleUI<> {
 public:
  FlexibleEnum textType{FlexibleEnum::FlexibleEnumTypes::Text};
  bool changeColor = true;
  // A label that fits itself to its box keeps its own largest size unless this is set.
  bool changeMaxSize = false;
  Ref<Label> textLabel;  // Its own node's, if left empty.

  static std::string ModifyText(const std::string& text, TextModifier modifier) {
    return UIUtils::ModifyText(text, modifier);
  }

 protected:
  struct Lettering {
    const std::string& font;
    int style;
    int size;
  };

  void OnSkinUI() override;
  void WhenWoken() override {}
  virtual Lettering LetteringOf(size_t style) const;
};

// The same, with the font, its style and its size taken from the table's rich-text list.
class FlexibleUITextMesh : public FlexibleUIText {
 public:
  FlexibleUITextMesh() { textType.flexibleEnumType = FlexibleEnum::FlexibleEnumTypes::TextMesh; }

 protected:
  Lettering LetteringOf(size_t style) const override;
};

}  // namespace bawl::UITools
