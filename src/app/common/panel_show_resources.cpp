/*
 * Sends bursts of pooled icons from a point to a counter. One routine for each burst launches the
 * icons in turn; tweens scatter each icon, let it hover and fly it home, where it returns to its
 * pool. Copies of a Burst share the count of landed icons, on which the routine waits, and the
 * flight number on an icon tells which burst holds it. WhenStarted must fill the pools before the
 * first launch.
 */
#include "app/common/panel_show_resources.h"

#include "app/menu/panel_main.h"
#include "app/shell/menu_director.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweener.h"
#include "engine/ui/label.h"

namespace bawl {
namespace {

using Structs::ResourcesAnimated;
using Structs::ResourcesAnimation;

constexpr int kPoolSize = 10;
constexpr int kMostIcons = 30;

// Canvas units and degrees.
constexpr float kScatter = 200;
constexpr float kHighestHop = 110;
constexpr float kFirstTilt = 60;
constexpr float kPictureScale = 200;
constexpr float kArrivalScale = 0.3f;
const Vec3 kFinalRotation{16, 18, -20};

// Seconds.
constexpr float kLaunchInterval = 0.03f;
// An icon lands 0.6 + 0.5 + 1 = 2.1 seconds after its launch. The tumble ends at 1, before the
// turn to kFinalRotation starts at 0.6 + 0.5 = 1.1, so the two do not fight over the rotation.
constexpr float kScatterTime = 0.6f;
constexpr float kTumbleTime = 1;
constexpr float kHoverTime = 0.5f;
constexpr float kFlightTime = 1;

}  // namespace

void PanelShowResources::WhenStarted() {
  const auto fill = [](std::optional<Pool>& pool, const ShowResourceItem& model) {
    pool.emplace(model.node().Copy(*model.node().parent()).SetActive(false).Require<ShowResourceItem>())
        .SetSize(kPoolSize);
  };
  fill(tearsBurstPool, *tearsBurstTemplate);
  fill(happyBurstPool, *happyBurstTemplate);
  fill(barrelBurstPool, *barrelBurstTemplate);
}

PanelShowResources::Pool* PanelShowResources::PoolOf(ResourcesAnimated type) {
  switch (type) {
    case ResourcesAnimated::TearsBurst:
      return &tearsBurstPool.value();
    case ResourcesAnimated::HappyBurst:
      return &happyBurstPool.value();
    case ResourcesAnimated::BarrelBurst:
      return &barrelBurstPool.value();
  }
  return nullptr;
}

void PanelShowResources::ShowResources(ResourcesAnimated typeResource, ResourcesAnimation animationType, int amount,
                                       Vec3 elementInit, Node& elementEnd, Callback actionFinish,
                                       Callback actionInitElement, Callback actionEndElement, bool, float delay) {
  Burst burst{typeResource,
              animationType,
              elementInit,
              elementEnd,
              elementEnd.Position(),
              std::move(actionFinish),
              std::move(actionInitElement),
              std::move(actionEndElement)};
  burst.flight = ++flights;
  // The amount only sets how many icons fly: 3200 gives 30, and 0 still gives one, so that there
  // is a last icon to report the finish.
  StartRoutine(DoBurst(std::move(burst), std::clamp(amount, 1, kMostIcons), delay));
}

void PanelShowResources::ShowResourcesLooking(SpritePtr look, ResourcesAnimated typeResource, int amount,
                                              Vec3 elementInit, Node& elementEnd, Callback actionFinish) {
  Burst burst{typeResource, ResourcesAnimation::Curve, elementInit,
              elementEnd,   elementEnd.Position(),     std::move(actionFinish)};
  burst.look = std::move(look);
  burst.flight = ++flights;
  StartRoutine(DoBurst(std::move(burst), std::clamp(amount, 1, kMostIcons), 0));
}

void PanelShowResources::TestTears() {
  ShowResources(ResourcesAnimated::TearsBurst, ResourcesAnimation::Curve, 3200, Origin(),
                MenuDirector::instance->panelMain->scannsAmount->node(), nullptr, nullptr, nullptr, true, 0);
}

Routine PanelShowResources::DoBurst(Burst burst, int amount, float delay) {
  co_await Seconds(delay);
  // The counter may go during the delay; then nothing is shown and no callback runs.
  if (!burst.target) co_return;
  ParticleSystem& stars =
      burst.type == ResourcesAnimated::TearsBurst && tearsResourcesVFX ? *tearsResourcesVFX : *getResourcesVFX;
  stars.node().SetPosition(burst.start);
  stars.Play();
  std::vector<Ref<ShowResourceItem>> icons;
  for (int launched = 1; launched <= amount && burst.target; ++launched) {
    if (PoolOf(burst.type)) icons.push_back(Launch(burst, launched == amount));
    co_await Seconds(kLaunchInterval);
  }
  // The icons belong to their counter: when it goes, as with the scene that showed it, they go too.
  const int launched = static_cast<int>(icons.size());
  // Waits for the icons really launched, not for amount: a type without a pool launches none, and
  // its count would never reach amount.
  co_await Until([&burst, launched] { return !burst.target || *burst.landed == launched; });
  for (const Ref<ShowResourceItem>& icon : icons) {
    // An icon that has landed carries 0, or the number of a later burst that has taken it, and
    // must be left alone.
    if (icon && icon->flight == burst.flight) PutAway(*icon, burst);
  }
}

ShowResourceItem& PanelShowResources::Launch(const Burst& burst, bool isLast) {
  const Vec3 offset{random().Range(-kScatter, kScatter), random().Range(-kScatter, kScatter), 0};
  ShowResourceItem& icon = *PoolOf(burst.type)->Take(true);
  icon.Setup(burst.type, burst.look);
  icon.flight = burst.flight;
  icon.scaleTransform->SetLocalScale(kPictureScale);
  Node& body = icon.node();
  const Vec3 start(Vec2(body.parent()->ToLocal(burst.start)), 0);
  body.SetLocalScale(1).SetLocalPosition(start);
  body.SetLocalEuler({0, 0, random().Range(-kFirstTilt, kFirstTilt)}).SetActive(true);
  burst.Tell(burst.onLaunch);

  // The scatter offset serves as angles too: an icon thrown to (150, -80) tumbles to 150 degrees
  // about x and -80 about y.
  Tweens().RotateLocal(body, FromEuler(offset), kTumbleTime).SetEase(Ease::OutSine);
  Tweens()
      .MoveLocal(body, start + offset, kScatterTime)
      .SetEase(Ease::OutBack)
      .OnComplete([this, &icon, burst, isLast] { FlyHome(icon, burst, isLast); });
  return icon;
}

void PanelShowResources::FlyHome(ShowResourceItem& icon, const Burst& burst, bool isLast) {
  Node& body = icon.node();
  // Aims at where the counter is now or, if it has gone, where it was when the burst was ordered.
  // The icon keeps its own depth.
  const Vec3 end(Vec2(burst.target ? burst.target->Position() : burst.lastSeenAt), body.Position().z);
  const float hop =
      burst.animation == ResourcesAnimation::Curve ? random().Value() * kHighestHop * node().Scale().y : 0;

  Tweens().Scale(body, kArrivalScale, kFlightTime).SetDelay(kHoverTime).SetEase(Ease::InCubic);
  Tweens().RotateLocal(body, FromEuler(kFinalRotation), kFlightTime).SetDelay(kHoverTime).SetEase(Ease::OutSine);
  Tween& flight = Tweens().Jump(PositionOf(body), end, hop, 1, kFlightTime).SetDelay(kHoverTime).SetEase(Ease::InSine);
  // Resting comes first, so that the icon no longer bears this burst's number when the routine
  // sees the full count. All icons take equally long, so the last one launched brings the finish.
  flight.OnComplete([this, &icon, burst, isLast] {
    Rest(icon, burst);
    ++*burst.landed;
    burst.Tell(burst.onArrival);
    if (isLast) burst.Tell(burst.onFinish);
  });
}

void PanelShowResources::PutAway(ShowResourceItem& icon, const Burst& burst) {
  // The tweens must stop before the icon is released, or their callbacks could move or release it
  // again after another burst had taken it.
  Tweens().Kill(icon.node());
  Rest(icon, burst);
}

void PanelShowResources::Rest(ShowResourceItem& icon, const Burst& burst) {
  PoolOf(burst.type)->Release(icon);
  icon.node().SetActive(false);
  icon.scaleTransform->SetLocalScale(1);
  icon.flight = 0;
}

}  // namespace bawl
