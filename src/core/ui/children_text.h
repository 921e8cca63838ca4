// One text for several labels.
#pragma once

#include "engine/ui/label.h"

namespace bawl {

// Only holds them; nothing copies the text.
class ChildrenText : public Component {
 public:
  std::string text;
  std::vector<Ref<Label>> childLabels;
};

// Labels in the world that all say the same, such as a number and its shadow. Only the main one takes the colour.
class ChildrenText3D : public Component {
 public:
  Ref<Label> mainLabel;
  std::vector<Ref<Label>> subLabels;

  const std::string& text() const { return _text; }
  void SetText(const std::string& text) {
    if (std::exchange(_text, text) != text) ChangeText(text);
  }
  void ChangeText(const std::string& text) {
    mainLabel->SetText(text);
    for (const Ref<Label>& label : subLabels) label->SetText(text);
  }

  Color color() const { return _color; }
  void SetColor(Color color) { mainLabel->color = _color = color; }

 private:
  std::string _text;
  Color _color{1};
};

}  // namespace bawl
