/*
 * Keeps the number on show in step with the player's money. The static updates just write it,
 * while the animated ones first compare it with currentlyShownAmount and float the difference.
 */
#include "home/rewards/coin_counter.h"

#include <fmt/format.h>

#include "app/player/player_manager.h"
#include "core/events/events_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace bawl {
namespace {

constexpr float kSinkTo = -65;

}  // namespace

void CoinCounter::WhenWoken() {
  // It listens from waking on, while each activation writes the current amount without animation.
  if (autoUpdate) Listen(EventsManager::OnChangeMoney, [this](int money) { UpdateAnimated(money); });
}

void CoinCounter::UpdateStatic() { UpdateStatic(PlayerManager::instance->money()); }

void CoinCounter::UpdateStatic(int money) {
  counterText->SetText(std::to_string(money));
  currentlyShownAmount = money;
}

void CoinCounter::UpdateAnimated() { UpdateAnimated(PlayerManager::instance->money()); }

void CoinCounter::UpdateAnimated(int money) {
  if (money == currentlyShownAmount) return;
  // The difference must be taken before UpdateStatic overwrites the shown amount. From 100 to 85
  // it is -15, so the minus label shows "-15".
  AnimateChange(money - currentlyShownAmount);
  UpdateStatic(money);
}

void CoinCounter::AnimateChange(int change) {
  // A change during the last animation finishes that one first, or both would move the same group.
  if (ongoingAnimationSequence) ongoingAnimationSequence->Complete();
  const Property<float> height = AnchoredYOf(UiRect::Of(animationGroup->node()));
  height.set(0);
  animationGroup->alpha = 1;
  animationTextPlus->node().SetActive(change > 0);
  animationTextMinus->node().SetActive(change < 0);
  (change > 0 ? animationTextPlus : animationTextMinus)->SetText(fmt::format("{:+}", change));
  // Fade and sinking run side by side for the same time. The ease holds the fade back until near
  // the end, so the text stays readable on its way down.
  ongoingAnimationSequence =
      Tweens()
          .Sequence()
          .Append(Tweens().To(AlphaOf(*animationGroup), 0, animationDuration).SetEase(Ease::InQuint))
          .Join(Tweens().To(height, kSinkTo, animationDuration));
}

}  // namespace bawl
