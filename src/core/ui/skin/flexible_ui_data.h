// The table of named styles that skinnable widgets take their looks from: data/FlexibleUIData.json.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/ui_utils.h"
#include "engine/ui/ui_image.h"

namespace bawl {

namespace UITools {
enum class ButtonMode { Default, Free, Cancel, Special };
}

struct FlexibleUIData {
  static constexpr int kItalic = 2;  // A bit of fontStyle; 1 is bold, which all our text is.

  // What both kinds of label take from a style: the lettering itself.
  struct FlexibleLettering {
    std::string name;
    std::string fontAsset = "fonts";
    int fontStyle = 0;
    int fontSize = 48;
    int lineSpacing = 0;
    UITools::TextModifier modifier = UITools::TextModifier::None;
    Color color{1};
  };

  struct FlexibleTextMeshData : FlexibleLettering {
    bool autoSize = true;
  };

  struct FlexibleTextData : FlexibleLettering {
    bool hasBestFit = true;
    bool hasOutline = false;
    Color outlineMaterial{0};  // Outlines differ in colour alone.
  };

  struct FlexibleButtonProperties {
    UITools::ButtonMode buttonMode = UITools::ButtonMode::Default;
    std::string buttonSprite;
    UiImage::Type imageType = UiImage::Type::Sliced;
  };

  struct FlexibleButtonData {
    std::string name;
    bool hasText = false;
    std::vector<FlexibleButtonProperties> buttonProperties;
  };

  struct FlexibleToggleData {
    std::string name;
    bool haveOwnColor = false;
    bool alphaAlwaysActive = false;
    Color toggleSelectedColor{1};
    Color toggleUnSelectedColor{1};
    std::vector<Color> toggleColors;
    std::string toggleSprite;
  };

  std::vector<FlexibleTextData> flexibleUIText;
  // Entry i describes the same style as entry i of flexibleUIText.
  std::vector<FlexibleTextMeshData> flexibleUITextMesh;
  std::vector<FlexibleButtonData> flexibleUIButtons;
  std::vector<FlexibleToggleData> flexibleUIToggles;

  static constexpr const char* kPath = "FlexibleUIData";
  static std::shared_ptr<FlexibleUIData> Load(Resources& resources, const std::string& path);
};

}  // namespace bawl
