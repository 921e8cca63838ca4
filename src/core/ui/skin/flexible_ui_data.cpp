/*
 * Reads the style table from JSON, with one ReadFields overload for each kind of record. The
 * overload for the whole table names its four lists, and each record's overload names its fields.
 * Load builds the file path, parses the text and hands back a shared table, which the widgets then
 * search by style name.
 */
#include "core/ui/skin/flexible_ui_data.h"

#include "app/data/data_reader.h"
#include "engine/resources/resources.h"

namespace bawl {
namespace {

// Takes the common base, so text and rich-text styles read these fields under the same keys. The
// values that the optional fields start from are the member initializers in the header.
void ReadLettering(DataReader& reader, FlexibleUIData::FlexibleLettering& style) {
  reader.Required("name", style.name);
  reader.Optional("fontAsset", style.fontAsset);
  reader.Optional("fontStyle", style.fontStyle);
  reader.InRange("fontSize", style.fontSize, 1, 1000);
  reader.Optional("lineSpacing", style.lineSpacing);
  reader.Optional("modifier", style.modifier);
  reader.Optional("color", style.color);
}

}  // namespace

static void ReadFields(DataReader& reader, FlexibleUIData::FlexibleTextData& style) {
  ReadLettering(reader, style);
  reader.Optional("hasBestFit", style.hasBestFit);
  reader.Optional("hasOutline", style.hasOutline);
  reader.Optional("outlineMaterial", style.outlineMaterial);
}

static void ReadFields(DataReader& reader, FlexibleUIData::FlexibleTextMeshData& style) {
  ReadLettering(reader, style);
  reader.Optional("autoSize", style.autoSize);
}

static void ReadFields(DataReader& reader, FlexibleUIData::FlexibleButtonProperties& look) {
  reader.Optional("buttonMode", look.buttonMode);
  reader.Required("buttonSprite", look.buttonSprite);
  reader.Optional("imageType", look.imageType);
}

static void ReadFields(DataReader& reader, FlexibleUIData::FlexibleButtonData& style) {
  reader.Required("name", style.name);
  reader.Optional("hasText", style.hasText);
  reader.Required("buttonProperties", style.buttonProperties);
}

static void ReadFields(DataReader& reader, FlexibleUIData::FlexibleToggleData& style) {
  reader.Required("name", style.name);
  reader.Optional("haveOwnColor", style.haveOwnColor);
  reader.Optional("alphaAlwaysActive", style.alphaAlwaysActive);
  reader.Optional("toggleSelectedColor", style.toggleSelectedColor);
  reader.Optional("toggleUnSelectedColor", style.toggleUnSelectedColor);
  // With haveOwnColor set, this list needs a colour for each button shown, since ChangeToggleSkin
  // reads it by position with at().
  reader.Optional("toggleColors", style.toggleColors);
  reader.Required("toggleSprite", style.toggleSprite);
}

static void ReadFields(DataReader& reader, FlexibleUIData& data) {
  reader.Required("flexibleUIText", data.flexibleUIText);
  reader.Required("flexibleUITextMesh", data.flexibleUITextMesh);
  reader.Required("flexibleUIButtons", data.flexibleUIButtons);
  reader.Required("flexibleUIToggles", data.flexibleUIToggles);
  // FlexibleUITextMesh finds a style by its index in flexibleUIText and reads the same index here.
  // Three text styles with two rich-text ones are rejected; four would pass. Names are not
  // compared, so the order of both lists must be kept in step.
  if (data.flexibleUITextMesh.size() < data.flexibleUIText.size()) {
    reader.Reject("flexibleUITextMesh", "expected an entry for each one of flexibleUIText");
  }
}

std::shared_ptr<FlexibleUIData> FlexibleUIData::Load(Resources& resources, const std::string& path) {
  // The path "FlexibleUIData" becomes "data/FlexibleUIData.json".
  const std::string file = "data/" + path + ".json";
  return std::make_shared<FlexibleUIData>(DataReader::Parse<FlexibleUIData>(resources.Read(file), file));
}

}  // namespace bawl
