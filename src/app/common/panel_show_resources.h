// The reward effect: a burst of icons springs out, tumbles, and flies into the counter that receives it. Each takes
// 2.1 s of game time. Positions are those of screen canvases, which is to say pixels.
//
// If the counter is destroyed meanwhile, as when its scene is left, its burst ends there: the icons still on their way
// are put away at once, no more are launched, and no callback is called.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/common/show_resource_item.h"

namespace bawl {

class ParticleSystem;
class Tween;

class PanelShowResources : public Component {
 public:
  using Callback = std::function<void()>;

  Ref<ShowResourceItem> tearsBurstTemplate, happyBurstTemplate, barrelBurstTemplate;
  Ref<ParticleSystem> getResourcesVFX;
  // The burst for tears, drawn where they are; getResourcesVFX if empty.
  Ref<ParticleSystem> tearsResourcesVFX;

  // For a counter that runs up by itself. Every caller counts the arrivals instead, so nothing reads these.
  int amountToDecrease = 0;
  float accelerationVelocity = 0, accelerationMax = 0, basicDelay = 0;
  Ref<Tween> _twTear, _twHappy;

  // The middle of the screen: where a reward starts that comes from nowhere in particular.
  Vec3 Origin() const { return node().Position(); }

  // Flies 1 to 30 icons. `actionInitElement` is called as each appears, `actionEndElement` as each arrives and
  // `actionFinish` after the last; any may be empty. `panelTop` changes nothing.
  void ShowResources(Structs::ResourcesAnimated typeResource, Structs::ResourcesAnimation animationType, int amount,
                     Vec3 elementInit, Node& elementEnd, Callback actionFinish, Callback actionInitElement,
                     Callback actionEndElement, bool panelTop, float delay);
  // The same, with icons that show `look` in place of their kind's own picture: a need that is not the bath's fills
  // with its own sign, though its icons fly as tears do.
  void ShowResourcesLooking(SpritePtr look, Structs::ResourcesAnimated typeResource, int amount, Vec3 elementInit,
                            Node& elementEnd, Callback actionFinish);
  void TestTears();

 private:
  using Pool = TolvanePool::Pool<ShowResourceItem>;

  struct Burst {
    Structs::ResourcesAnimated type;
    Structs::ResourcesAnimation animation;
    Vec3 start;
    Ref<Node> target;
    Vec3 lastSeenAt;
    Callback onFinish, onLaunch, onArrival;
    SpritePtr look;
    // Tells this burst's icons apart from those of others, which may take them from the pool after they land.
    int flight = 0;
    std::shared_ptr<int> landed = std::make_shared<int>(0);

    void Tell(const Callback& callback) const {
      if (target && callback) callback();
    }
  };

  void WhenStarted() override;
  Routine DoBurst(Burst burst, int amount, float delay);
  ShowResourceItem& Launch(const Burst& burst, bool isLast);
  void FlyHome(ShowResourceItem& icon, const Burst& burst, bool isLast);
  // Back into the pool, on arrival; PutAway also stops it wherever it is.
  void Rest(ShowResourceItem& icon, const Burst& burst);
  void PutAway(ShowResourceItem& icon, const Burst& burst);
  Pool* PoolOf(Structs::ResourcesAnimated type);

  std::optional<Pool> tearsBurstPool, happyBurstPool, barrelBurstPool;
  int flights = 0;
};

}  // namespace bawl
