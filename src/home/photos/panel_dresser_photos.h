// The photo booth's dresser. It offers only what the child owns, backdrops and dolls included, and dresses the booth's
// copies of the records. It is made on first use in each visit, and goes with the booth's scene.
#pragma once

#include "core/ui/panel_transitions.h"
#include "home/dresser/dresser.h"

namespace bawl {

class PanelDresserPhotos final : public PanelTransitions, public Dresser {
 public:
  static constexpr const char* kTemplate = "UI/Panels/PanelDresserPhotos";

  static PanelDresserPhotos& instance();
  static bool IsIntantiate() { return static_cast<bool>(_instance); }

  Ref<Node> closeButton;

  void Show(float delay) override;
  // Empties the grid, and fills it that many seconds later.
  void Setup(float time);
  void ExitSession();
  void OnClickCamera();
  void OnClickResetClothes();

  BabySkinManager& Doll() const override;
  BabyInfo& Record() const override;

 private:
  void FillGrid() override;
  Routine ShowOwnedItems(float delay);

  static inline Ref<PanelDresserPhotos> _instance;
};

}  // namespace bawl
