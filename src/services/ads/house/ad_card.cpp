/*
 * Shows an ad as a card inside the game and reports to a listener as a network ad would. The
 * stored listener also marks the card as taken, from Show until Close.
 */
#include "services/ads/house/ad_card.h"

#include "app/data/game_info_manager.h"
#include "core/enum_names.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace bawl {
namespace {

using platform::AdEvent;

constexpr float kTimeToEarn = 5;

}  // namespace

void AdCard::Show(platform::AdFormat format, platform::Ad::Listener listener) {
  if (report) return listener(AdEvent::FailedToOpen, "another ad is on screen");
  report = std::move(listener);

  const BabyData& star = random().Pick(GameInfoManager::Instance()->babies);
  doll->SetSprite(ToString(star.babyName));
  pet->SetSprite(ToString(star.pet));
  title->SetText(engine().localization().Translate("AdMeet", {ToString(star.babyName), ToString(star.pet)}));

  const bool rewarded = format == platform::AdFormat::Rewarded;
  // An interstitial can be closed at once, a rewarded ad after its time is up.
  ShowDone(!rewarded);
  node().SetActive(true);
  report(AdEvent::Opened, "");
  report(AdEvent::Impression, "");
  if (rewarded) StartRoutine(EarnReward());
}

Routine AdCard::EarnReward() {
  // Counted in real time, as game time nearly stops during an ad. After 2 seconds the gauge stands
  // at 0.4.
  for (float watched = 0; watched < kTimeToEarn; watched += time().RealDelta()) {
    gauge->SetFillAmount(watched / kTimeToEarn);
    co_await NextFrame();
  }
  ShowDone(true);
  report(AdEvent::RewardEarned, "");
}

void AdCard::ShowDone(bool isDone) {
  waiting->SetActive(!isDone);
  done->SetActive(isDone);
}

void AdCard::OnTap() {
  if (done->IsActive()) Close();
}

void AdCard::Close() {
  node().SetActive(false);
  // Emptied before the call, so the listener may ask for another ad straight away.
  if (const auto listener = std::exchange(report, nullptr)) listener(AdEvent::Closed, "");
}

}  // namespace bawl
