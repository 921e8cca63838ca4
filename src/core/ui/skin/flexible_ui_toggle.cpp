/*
 * Keeps a pool of buttons in a container node and shows the first toggleQuantity of them as a row.
 * _totalToggleList is the pool and _currentToggleList its visible front part, so an index means
 * the same button in both. Waking adopts or makes the buttons, and skinning then repairs, counts,
 * places and paints them. A click comes back through OnToggleChanged with the button's index.
 */
#include "core/ui/skin/flexible_ui_toggle.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace bawl {
namespace {

using UITools::FlexibleUIButton;

constexpr const char* kContainerName = "TogglesContainer";

}  // namespace

void FlexibleUIToggle::WhenWoken() {
  // Must precede skinning: buttons already in the container take the first places here, while
  // skinning first would fill the pool with new ones.
  Setup();
  FlexibleUI::WhenWoken();
}

void FlexibleUIToggle::Setup() {
  CreateToggleContainer();
  for (Node& child : _toggleContainer->Children()) {
    FlexibleUIButton* toggle = child.Get<FlexibleUIButton>();
    // Adopts no more than toggleQuantity buttons, and skips one already listed, which would
    // otherwise be listened to twice.
    if (!toggle || std::ssize(_totalToggleList) >= toggleQuantity || std::ranges::count(_totalToggleList, Ref(toggle)))
      continue;
    ListenTo(*toggle, std::ssize(_totalToggleList));
    _totalToggleList.emplace_back(toggle);
  }
  CheckExistingToggles();
}

void FlexibleUIToggle::CreateToggleContainer() {
  if (_toggleContainer) return;
  for (Node& child : node().Children()) {
    if (child.name == kContainerName) _toggleContainer = child;
  }
  if (!_toggleContainer) _toggleContainer = UiRect::Of(node().AddChild(kContainerName)).Place(Fill()).node();
}

FlexibleUIButton* FlexibleUIToggle::MakeToggle(int index) {
  Scenes& scenes = engine().scenes();
  if (!scenes.HasTemplate(FlexibleUIButton::kTemplate)) return nullptr;
  auto* toggle = scenes.Instantiate(FlexibleUIButton::kTemplate, *_toggleContainer).Get<FlexibleUIButton>();
  if (toggle) ListenTo(*toggle, index);
  return toggle;
}

// The index is fixed when listening starts, so a button must keep its place in _totalToggleList.
void FlexibleUIToggle::ListenTo(FlexibleUIButton& toggle, int index) {
  Listen(toggle.onClick, [this, index] { OnToggleChanged(index); });
}

// The order matters: destroyed buttons are replaced and the pool filled before any are activated,
// and only then is the visible list ready to be placed and painted.
void FlexibleUIToggle::OnSkinUI() {
  CreateToggleContainer();
  toggleType.flexibleEnumType = UITools::FlexibleEnum::FlexibleEnumTypes::Toggle;
  CheckValidToggles();
  CheckExistingToggles();
  CheckActiveToggles();
  AdjustToggleSizeAndPosition();
  ChangeToggleSkin();
}

void FlexibleUIToggle::CheckValidToggles() {
  for (int i = 0; i < std::ssize(_totalToggleList); ++i) {
    Ref<FlexibleUIButton>& toggle = _totalToggleList[i];
    // An empty reference is refilled at its old index. If it was visible, the other list needs the
    // new button too.
    if (toggle || !(toggle = MakeToggle(i))) continue;
    const bool shown = i < std::ssize(_currentToggleList);
    toggle->node().SetActive(shown).SetSiblingIndex(i);
    if (shown) _currentToggleList[i] = toggle;
  }
}

void FlexibleUIToggle::CheckExistingToggles() {
  while (std::ssize(_totalToggleList) < MAXNumberOfToggles) {
    FlexibleUIButton* toggle = MakeToggle(std::ssize(_totalToggleList));
    if (!toggle) return;
    toggle->node().SetActive(false);
    _totalToggleList.emplace_back(toggle);
  }
  // The loop above ends with at least five buttons, so trimming is reached only with more than
  // five.
  if (std::ssize(_totalToggleList) == MAXNumberOfToggles) return;
  for (; std::ssize(_totalToggleList) > toggleQuantity; _totalToggleList.pop_back()) {
    _totalToggleList.back()->node().SetActive(false);
  }
}

void FlexibleUIToggle::CheckActiveToggles() {
  // Limits the count to what the pool holds: a quantity of 7 with five buttons shows five, and a
  // negative one shows none.
  const auto wanted = std::min<size_t>(std::max(toggleQuantity, 0), _totalToggleList.size());
  while (_currentToggleList.size() < wanted) {
    _currentToggleList.push_back(_totalToggleList[_currentToggleList.size()]);
    _currentToggleList.back()->node().SetActive(true);
  }
  for (; _currentToggleList.size() > wanted; _currentToggleList.pop_back())
    _currentToggleList.back()->node().SetActive(false);
}

void FlexibleUIToggle::AdjustToggleSizeAndPosition() {
  const float step = toggleSize.x + toggleSpace;
  for (int i = 0; i < std::ssize(_currentToggleList); ++i) {
    // Centres the row on zero: with a width of 10 and a space of 2 the step is 12, so three
    // buttons stand at -12, 0 and 12, and two at -6 and 6.
    _currentToggleList[i]->rect().Place(At({step * (i - (toggleQuantity - 1) / 2.0f), 0}, toggleSize));
  }
}

void FlexibleUIToggle::ChangeToggleSkin() {
  // SetCurrentToggle may come before any table is loaded; the selection is then kept and painted
  // at the next skinning.
  const auto* style = skinData ? toggleType.FindIn(skinData->flexibleUIToggles) : nullptr;
  if (!style) return;
  for (int i = 0; i < std::ssize(_currentToggleList); ++i) {
    const bool selected = i == _currentToggle;
    const Color color = style->haveOwnColor ? style->toggleColors.at(i)
                        : selected          ? style->toggleSelectedColor
                                            : style->toggleUnSelectedColor;
    UiImage& face = _currentToggleList[i]->node().Require<UiImage>();
    face.SetSprite(style->toggleSprite);
    // Unless the style sets alphaAlwaysActive, unselected buttons are fully transparent.
    face.color = UIUtils::GetColorWithAlpha(color, style->alphaAlwaysActive || selected ? 1 : 0);
  }
}

void FlexibleUIToggle::SetCurrentToggle(int toggle) {
  _currentToggle = toggle;
  ChangeToggleSkin();
}

void FlexibleUIToggle::OnToggleChanged(int toggle) {
  if (toggle == _currentToggle) return;
  // Selects before raising, so that listeners already see the new CurrentToggle().
  SetCurrentToggle(toggle);
  m_OnToggleChangeEvent.Raise(toggle);
}

}  // namespace bawl
