// Gives the scenery the colours and the sky of one world, through the render globals. They stay until they are changed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/data/color_palette.h"
#include "core/util/random_bag.h"
#include "engine/scene/component.h"

namespace bawl {

class Material;

class ColorManager : public Component {
 public:
  using Palette = std::shared_ptr<const ColorPalette>;

  static inline Ref<ColorManager> instance;

  Palette currentPalette;
  std::vector<Palette> palettes;
  std::vector<std::shared_ptr<Material>> skyboxes;  // One for each palette.
  std::optional<RandomBag<Palette>> palettesBag;

  void ChangeColors(Palette colorPalette);
  // A world without a palette keeps the colours and the sky as they are.
  void ChangeColors(Structs::Worlds world);
  void SetCurrentPalette() { ChangeColors(currentPalette); }
  void ChangeRandomPalette();

 private:
  void WhenWoken() override;
  void WhenStarted() override { SetCurrentPalette(); }
};

}  // namespace bawl
