/*
 * Copies a palette's colours into the render globals and remembers it as the current one, which is
 * applied again at the start. Choosing by world also changes the sky; choosing at random changes
 * the colours alone.
 */
#include "app/world/color_manager.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace bawl {
namespace {

// Pairs a shader's name for a colour with the palette field that supplies it, so a further colour
// needs just a further row.
constexpr std::pair<std::string_view, Color ColorPalette::*> kGlobalColors[]{
    {"_ColorBot", &ColorPalette::skBottom},         {"_ColorTop", &ColorPalette::skTop},
    {"_FogColor", &ColorPalette::floorFog},         {"_GradColor", &ColorPalette::buildingBottom},
    {"_BuildingColor", &ColorPalette::buildingTop}, {"_Color", &ColorPalette::floorLight},
    {"_DarkCol", &ColorPalette::floorDark},         {"_Color1", &ColorPalette::waterColor1},
    {"_Color2", &ColorPalette::waterColor2},        {"_Color3", &ColorPalette::waterColor3},
    {"_EdgeColor", &ColorPalette::edgeLight},       {"_EdgeDarkColor", &ColorPalette::edgeDark},
};

}  // namespace

void ColorManager::ChangeColors(Palette colorPalette) {
  // At the start there may be no current palette, and the globals then stay as they are.
  if (!colorPalette) return;
  currentPalette = std::move(colorPalette);
  for (const auto& [name, field] : kGlobalColors) engine().renderer().globals.SetColor(name, *currentPalette.*field);
}

void ColorManager::ChangeColors(Structs::Worlds world) {
  for (size_t i = 0; i < palettes.size(); ++i) {
    if (!palettes[i] || palettes[i]->world != world) continue;
    ChangeColors(palettes[i]);
    // The palette's index picks the sky, so skyboxes must be as long as palettes: at() throws
    // beyond the end. If two palettes share a world, the later one wins.
    engine().renderer().sky = skyboxes.at(i);
  }
}

void ColorManager::ChangeRandomPalette() {
  ChangeColors(palettesBag ? palettesBag->NextElement() : CollectionExtensions::PickRandom(palettes, random()));
}

void ColorManager::WhenWoken() {
  // The first manager stays the instance, and a later one removes itself.
  if (instance) return Destroy();
  instance = this;
}

}  // namespace bawl
