// PanelGame: how the bars move.
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/time.h"
#include "engine/ui/ui_image.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/hud/flying_icons.h"
#include "home/hud/panel_game.h"
#include "home/records/baby_info.h"

namespace bawl {
namespace {

constexpr float kWarningLevel = 0.1f;
constexpr int kTearsAfterPlay = 5;
constexpr float kTimeBeforeFill = 0.55f;
constexpr const char* kSleepSign = "icon_sleep";

}  // namespace

const Object* PanelGame::TargetBarInfo::barId() const { return bar.Get(); }

float PanelGame::TargetBarInfo::fillAmount() const {
  // Reading and writing must pick the same place, since OnUpdate works out each step from the fill
  // it reads back.
  return byMat ? bar->material->GetFloat("_FillAmount") : bar->fillAmount();
}

void PanelGame::TargetBarInfo::SetFillAmount(float amount) const {
  byMat ? bar->material->SetFloat("_FillAmount", amount) : bar->SetFillAmount(amount);
}

void PanelGame::SetHungry(float value) { ShowNeed(*hungryBar, *hungryBG, value, false); }
void PanelGame::SetHygienne(float value) { ShowNeed(*hygienneBar, *hygienneBG, value, false); }
void PanelGame::SetEnergy(float value) { ShowNeed(*energyBar, *energyBG, value, false); }

void PanelGame::SetHapyness(float value) {
  const bool playedWith = *HomeDirector::babyLastGame == visit::Baby();
  // The burst of tears is for the baby who has just been played with, and only when coming from
  // the minigame.
  ShowNeed(*happinessBar, *happinessBG, value, playedWith && HomeDirector::fromMiniGame);
  if (!playedWith) return;
  // Cleared after one use, so the next change of happiness is shown as usual. A call for another
  // baby returns above and leaves the marks for the right one.
  HomeDirector::babyLastGame = Structs::Babies::All;
  HomeDirector::fromMiniGame = false;
}

void PanelGame::ShowNeed(UiImage& bar, UiImage& warning, float value, bool force) {
  SetFill(bar, value, force);
  SetupTween(warning, value);
}

void PanelGame::SetupTween(UiImage& image, float value) { image.node().SetActive(value <= kWarningLevel); }

void PanelGame::SetFill(UiImage& bar, float value, bool force) {
  // The bar is left alone without a house, though ShowNeed still sets the warning.
  if (!HomeDirector::instance) return;
  const auto check = [this, &bar, value] { CheckHappinessGift(value, bar); };
  // Until the house has `initSetup`, bars glide to their levels with no icons, unless a game has
  // just been played.
  if (!force && !HomeDirector::instance->initSetup) return StartFill(bar, value, 0, check);

  // Drops are the bath's sign; sleep fills with moons like the one on its bar.
  const SpritePtr look = &bar == energyBar.Get() ? resources().Load<Sprite>(kSleepSign) : nullptr;
  FlyIcons(look, Structs::ResourcesAnimated::TearsBurst, force ? kTearsAfterPlay : 1, Beneath(bar.node()), bar.node(),
           [=, this, &bar] {
             VibrateBar(bar, 0.2f, 10);
             StartFill(bar, value, kTimeBeforeFill, check);
           });
}

void PanelGame::StartFill(UiImage& bar, float endPos, float delay, Callback onEnd) {
  GameDirector::instance->StartRoutine(DoFill(bar, endPos, delay, std::move(onEnd)));
}

Routine PanelGame::DoFill(UiImage& bar, float endPos, float delay, Callback onEnd) {
  co_await Seconds(delay);
  // Each bar that is filled must have an entry in `targets`, since the result is used unchecked.
  const TargetBarInfo& entry = *GetTbi(bar);
  // The bar is already heading there, so this routine ends without calling `onEnd`.
  if (entry.target == endPos) co_return;
  // Must be read before SetTarget replaces the old target. A need that was full and stays full
  // earns nothing again.
  const bool wasFull = BabyInfo::IsFull(entry.target) && BabyInfo::IsFull(endPos);
  SetTarget(bar, endPos);
  // Only waits; OnUpdate does the moving, at the same speed. From 0.4 to 0.9 takes 0.5 * 3.5 =
  // 1.75 seconds. OnUpdate rests while the HUD is inactive, but this wait does not depend on it,
  // so the reward still comes.
  co_await Seconds(std::abs(endPos - entry.fillAmount()) * totalBarTime);
  co_await EndOfFrame();
  if (!wasFull && onEnd) onEnd();
}

void PanelGame::OnUpdate() {
  const float step = time().Delta() / totalBarTime;
  for (const TargetBarInfo& entry : targets) {
    // The target is held within one step of the present fill. With a step of 0.01 and a fill of
    // 0.5, a target of 0.9 gives 0.51, while a target of 0.505 is met exactly and not overshot.
    entry.SetFillAmount(std::clamp(entry.target, entry.fillAmount() - step, entry.fillAmount() + step));
  }
}

void PanelGame::SetTarget(const UiImage& bar, float endPos) {
  for (TargetBarInfo& entry : targets) {
    if (entry.barId() == &bar) entry.target = endPos;
  }
}

// Bars are told apart by address. The pointer leads into `targets`, so it holds only as long as
// that list does not grow or shrink.
PanelGame::TargetBarInfo* PanelGame::GetTbi(const UiImage& bar) {
  const auto found = std::ranges::find(targets, &bar, &TargetBarInfo::barId);
  return found == targets.end() ? nullptr : &*found;
}

void PanelGame::VibrateBar(UiImage& bar, float duration, float force) {
  // The parent is shaken so that the whole frame moves. One shaker serves all the bars, so a
  // second bar filling during a shake gets none.
  shaker.Shake(*this, *bar.node().parent(), duration, force);
}

}  // namespace bawl
