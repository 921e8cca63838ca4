// A centred row of two to five buttons of which one is selected. It makes its own buttons, and skins itself on waking.
#pragma once

#include "core/ui/skin/flexible_ui_button.h"

namespace bawl {

class FlexibleUIToggle : public UITools::FlexibleUI<> {
 public:
  static constexpr int MINNumberOfToggles = 2;
  static constexpr int MAXNumberOfToggles = 5;

  UITools::FlexibleEnum toggleType{UITools::FlexibleEnum::FlexibleEnumTypes::Toggle};
  int toggleQuantity = MINNumberOfToggles;
  int toggleSpace = 0;
  Vec2 toggleSize{10, 10};
  Event<int> m_OnToggleChangeEvent;

  Event<int>& OnToggleChangeEvent() { return m_OnToggleChangeEvent; }
  int CurrentToggle() const { return _currentToggle; }
  // Raises no event.
  void SetCurrentToggle(int toggle);
  void OnToggleChanged(int toggle);

 protected:
  void WhenWoken() override;
  void OnSkinUI() override;

 private:
  using Toggles = std::vector<Ref<UITools::FlexibleUIButton>>;

  void Setup();
  void CreateToggleContainer();
  void CheckValidToggles();
  void CheckExistingToggles();
  void CheckActiveToggles();
  void AdjustToggleSizeAndPosition();
  void ChangeToggleSkin();
  // Null when the template is missing or holds no button.
  UITools::FlexibleUIButton* MakeToggle(int index);
  void ListenTo(UITools::FlexibleUIButton& toggle, int index);

  int _currentToggle = 0;
  Ref<Node> _toggleContainer;
  Toggles _currentToggleList;
  Toggles _totalToggleList;
};

}  // namespace bawl
