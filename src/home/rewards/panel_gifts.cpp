/*
 * Setup stores the gift, shows the panel after a delay and starts a timed routine that praises the
 * child and clears the happiness bar. The gift stays in currentGift until AcceptButton hands it to
 * the HUD. The timer clears the bar whether or not the gift has been accepted by then.
 */
#include "home/rewards/panel_gifts.h"

#include "app/player/player_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_image.h"
#include "home/directors/game_director.h"
#include "home/directors/visit.h"
#include "home/hud/panel_game.h"
#include "home/rewards/panel_letter.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

constexpr float kTimeBeforeReset = 0.5f;
constexpr float kTimeBeforeLetter = 4;

}  // namespace

void PanelGifts::WhenActivated() {
  PanelTransitions::WhenActivated();
  psActionSucess->Play();
}

void PanelGifts::Setup(const HappinessGiftsInfo::HappinessGift& gift, float delay) {
  currentGift = gift;
  icon->SetSprite(gift.icon());
  Show(delay);
  presenting = GameDirector::instance->StartRoutine(WaitSetHappinessBar(delay));
}

// With a delay of 2 the voice comes after 1 second and the reset 1.5 seconds later, at 2.5. It is
// static and runs on GameDirector, so it reaches the panel through instance().
Routine PanelGifts::WaitSetHappinessBar(float delay) {
  co_await Seconds(delay / 2);
  instance().RandomSound();
  co_await Seconds(delay / 2 + kTimeBeforeReset);
  PlayerManager::instance->happinessManager->ResetHappinessBar();
  co_await EndOfFrame();
  visit::Hud().SetHappinessGift(nullptr, 0, false);
}

void PanelGifts::RandomSound() {
  static constexpr SoundBank::LocalizeAudioClip kPraise[] = {SoundBank::voiceCool2, SoundBank::voiceNice5,
                                                             SoundBank::voiceLoveIt3};
  PlayVoice(random().Pick(kPraise));
}

void PanelGifts::AcceptButton() {
  // The letter gets a delay of its own, since this panel is hidden only at the end of this method.
  if (visit::Record().hasLetter && visit::Record().showLetter)
    PanelLetter::instance().Setup(visit::Baby(), kTimeBeforeLetter);
  visit::Hud().ShowGiftItem(currentGift);
  visit::Hud().CheckHideGiftBar();
  AnalyticsManager::ReportInteraction("accept_gift");
  Hide();
}

}  // namespace bawl
