// PanelGame: from a full need to happiness, and from happiness to a gift.
#include "app/player/player_manager.h"
#include "app/settings/panel_rate_us.h"
#include "core/events/events_manager.h"
#include "engine/render/material.h"
#include "engine/time.h"
#include "engine/ui/ui_image.h"
#include "home/directors/game_director.h"
#include "home/directors/visit.h"
#include "home/hud/flying_icons.h"
#include "home/hud/panel_game.h"
#include "home/rewards/panel_gifts.h"

namespace bawl {
namespace {

constexpr float kTimeBeforeGiftFill = 0.01f;
constexpr float kTimeBeforeGiftShake = 0.15f;
constexpr float kTimeBeforeGiftPanel = 3.5f;
constexpr int kHappyIcons = 4;
constexpr float kGlowRise = 0.5f;
constexpr float kGlowHold = 1;
constexpr float kTimeGiftIsShown = 0.75f;

HappinessManager& Happiness() { return *PlayerManager::instance->happinessManager; }

// There must be a current gift.
float ShareOfGift() {
  // The cast comes before the division, or whole numbers would be divided: 30 points towards a
  // gift of 120 give 0.25, not 0.
  return static_cast<float>(Happiness().happinessAmount()) / Happiness().GetCurrentGift()->happinessAmount;
}

void Present(const PanelGame::HappinessGift* gift) {
  if (gift) PanelGifts::instance().Setup(*gift, kTimeBeforeGiftPanel);
}

}  // namespace

void PanelGame::DoCheckHappinessGift(float level, UiImage& originBar, float delay) {
  // The lambda runs after this call has returned, so it holds Refs and a copy of the level, not
  // the parameters themselves.
  GameDirector::instance->Delay(
      delay, [hud = Ref(*this), bar = Ref(originBar), level] { hud->CheckHappinessGift(level, *bar); });
}

void PanelGame::CheckHappinessGift(float level, UiImage& originBar) {
  // This comes before the checks below because it also grants the pending points, which count even
  // while a gift is being presented or when none is left to win.
  const bool reached = Happiness().CheckStatLevels(visit::Baby(), level);
  // Until the last gift's points are reset they would buy the next gift as well.
  if (!reached || !Happiness().GetCurrentGift() || PanelGifts::IsPresenting()) return;
  const HappinessGift* gift = Happiness().CheckUnlockGift();
  // Unlocking has already made the next gift the current one, so the bar is told outright that it
  // is full; ShareOfGift would now measure against the wrong gift.
  SetHappinessGift(&originBar, kTimeBeforeGiftFill, gift != nullptr);
  Present(gift);
}

void PanelGame::GainAndCheckHappinessGift() {
  // With no gift left a letter earns no points. While a gift is being presented the points are
  // added, but nothing is unlocked and the bar stays as it is.
  if (!Happiness().GetCurrentGift()) return;
  Happiness().GainHappiness();
  if (PanelGifts::IsPresenting()) return;
  const HappinessGift* gift = Happiness().CheckUnlockGift();
  SetHappinessGiftFromCenter(kTimeBeforeGiftFill, gift != nullptr);
  Present(gift);
}

void PanelGame::SetHappinessGift(UiImage* originBar, float delay, bool full) {
  if (!Happiness().GetCurrentGift()) return;
  // With no bar to fly from, the gift bar is set directly, without icons, glow or shaking.
  if (!originBar) return StartFill(*happinessGiftBar, full ? 1 : ShareOfGift(), 0, nullptr);
  GameDirector::instance->StartRoutine(DoGlow(*originBar));
  VibrateBar(*originBar, 0.1f, 15);
  FlyHappiness(originBar->node().Position(), delay, full);
}

void PanelGame::SetHappinessGiftFromCenter(float delay, bool full) {
  if (Happiness().GetCurrentGift()) FlyHappiness(ScreenCenter(), delay, full);
}

void PanelGame::FlyHappiness(Vec3 from, float delay, bool full) {
  // The share is worked out now and copied into the callback, so points gained while the icons fly
  // do not change where this fill ends.
  const float amount = full ? 1 : ShareOfGift();
  FlyIcons(Structs::ResourcesAnimated::HappyBurst, kHappyIcons, from, happinessGiftBar->node(), [=, this] {
    Delay(kTimeBeforeGiftShake, [this] { VibrateBar(*happinessGiftBar, 0.2f, 20); });
    StartFill(*happinessGiftBar, amount, delay, nullptr);
  });
}

Routine PanelGame::DoGlow(UiImage& bar) {
  const auto glow = [&bar](float amount) { bar.material->SetFloat("_Lerp", amount); };
  Tweens().Run(0, 1, kGlowRise, glow).SetEase(Ease::Linear);
  // Run does not hold up the routine, so the wait covers rise and hold: the glow is full at 0.5 s,
  // starts to fade at 1.5 s and is gone at 2 s.
  co_await Seconds(kGlowRise + kGlowHold);
  Tweens().Run(1, 0, kGlowRise, glow).SetEase(Ease::Linear);
}

void PanelGame::CheckHideGiftBar() {
  if (!Happiness().GetCurrentGift()) happinessGiftBar->node().parent()->SetActive(false);
}

void PanelGame::ShowGiftItem(const HappinessGift& gift) {
  itemIcon->SetSprite(gift.icon());
  const UiImage& landing = gift.item.itemType.itemType == "Food" ? *foodButton : *dresserButton;
  // An earlier showing left the item shrunk and over a button, so size and place are put back
  // first.
  item->SetLocalScale(1).SetLocalPosition({}).SetActive(true);
  EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
  twScaleGiftIcon = Tweens().Scale(*item, 0.2f, 0.85f).SetDelay(kTimeGiftIsShown);
  // The item rests for 0.75 s, has shrunk to 0.2 at 1.6 s and lands at 1.75 s. Hiding it and
  // asking for a rating both wait for the landing.
  twMoveGiftIcon = Tweens().Move(*item, landing.node().Position(), 1).SetDelay(kTimeGiftIsShown).OnComplete([this] {
    item->SetActive(false);
    if (!PlayerManager::instance->rateUsManager->IsRateUsCompleted()) PanelRateUs::instance().ShowRateUs();
  });
}

}  // namespace bawl
