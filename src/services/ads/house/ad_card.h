// A card that introduces one of the dolls and her pet, in the place of an ad. As an interstitial it closes on any tap.
// As a rewarded ad it fills a gauge for five seconds, and has then earned its reward. It lives on real time, since the
// game is paused behind it.
#pragma once

#include "engine/scene/component.h"
#include "platform/outside/ad_network.h"

namespace bawl {

class Label;
class UiImage;

class AdCard : public Component {
 public:
  Ref<UiImage> doll, pet;
  Ref<Label> title;
  Ref<Node> waiting;  // Holds the gauge.
  Ref<UiImage> gauge;
  Ref<Node> done;  // Shown once the card may be closed with nothing lost.

  void Show(platform::AdFormat format, platform::Ad::Listener listener);
  // Closes it, unless that would lose the reward.
  void OnTap();
  void Close();

 private:
  Routine EarnReward();
  void ShowDone(bool isDone);

  platform::Ad::Listener report;
};

}  // namespace bawl
