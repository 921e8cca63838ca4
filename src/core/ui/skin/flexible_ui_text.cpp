/*
 * Copies the chosen text style onto a label. The loop works by index rather than through FindIn,
 * because LetteringOf is virtual and a subclass uses that index to read the font from another
 * list.
 */
#include "core/ui/skin/flexible_ui_text.h"

#include "engine/ui/label.h"

namespace bawl::UITools {

void FlexibleUIText::OnSkinUI() {
  if (textType.IsNone()) return;
  if (!textLabel) textLabel = node().Get<Label>();
  for (size_t i = 0; i < skinData->flexibleUIText.size(); ++i) {
    const FlexibleUIData::FlexibleTextData& style = skinData->flexibleUIText[i];
    if (style.name != textType.enumSelected) continue;
    const Lettering lettering = LetteringOf(i);
    textLabel->SetFont(lettering.font);
    // Changes the text the label holds now; text set later keeps its own case until the next
    // Skin().
    textLabel->SetText(ModifyText(textLabel->text(), style.modifier));
    textLabel->format.italic = (lettering.style & FlexibleUIData::kItalic) != 0;
    textLabel->format.bestFit = style.hasBestFit;
    if (!style.hasBestFit) {
      textLabel->format.fontSize = lettering.size;
    } else if (changeMaxSize) {
      textLabel->format.fontSize = style.fontSize;
    }
    if (changeColor) textLabel->color = style.color;
    textLabel->outlineColor = style.hasOutline ? style.outlineMaterial : Color(0);
  }
}

// The font is returned as a reference into skinData, so the table must outlive the result.
FlexibleUIText::Lettering FlexibleUIText::LetteringOf(size_t style) const {
  const auto& entry = skinData->flexibleUIText[style];
  return {entry.fontAsset, entry.fontStyle, entry.fontSize};
}

FlexibleUIText::Lettering FlexibleUITextMesh::LetteringOf(size_t style) const {
  const auto& entry = skinData->flexibleUITextMesh.at(style);
  return {entry.fontAsset, entry.fontStyle, entry.fontSize};
}

}  // namespace bawl::UITools
