// Carries out one feeding: the food pops up before the doll, goes into its hand when the clip grabs it, and fills its
// tummy a moment later. Choosing and paying are the feeding panel's work.
#pragma once

#include "app/data/game_records.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace bawl {

class CharacterController;
class VirtualCamera;

class FeedController : public Component {
 public:
  bool feeding = false;
  Ref<CharacterController> character;
  float _feedingBottleAppearTime = 0.25f;
  Ease _feedingBottleAppearEase = Ease::OutBack;
  // Where the bottle, and anything else, sits in the hand.
  Vec3 bottleOffset{0.065f, 0.05f, 0.06f};
  Vec3 foodOffset{0.012f, 0.06f, 0.02f};
  Ref<VirtualCamera> feedCamera;
  float _feedingBottleTime = 3.2f;
  float _feedingBottleDisappearTime = 0.5f;
  Ease _feedingBottleDisappearEase = Ease::InOutSine;
  FoodItemInfo currentFoodInfo;
  // From the grab to the gain.
  float delayBottle = 0.75f;
  float delayFood = 0.65f;

  // Ignored during a feeding.
  void SetFeed(const FoodItemInfo& foodInfo);
  void EndFeeding();
  void SetFeedCam();

 private:
  void WhenActivated() override;
  bool IsBottle() const { return currentFoodInfo.item == Structs::FoodItems::Bottle; }
  void ShowFood();
  void GetBottle();
  void ReduceBottleScale();
  Routine DoFeedingBottleAnim(Structs::FoodType foodType);
  Routine SetGainHungryDelay(float amount, float delay);

  Vec3 _foodInitScale{0};
  Ref<Node> _foodObject;
};

}  // namespace bawl
