/*
 * Plays a helping from the moment the food pops up until it is destroyed. SetFeed raises
 * `feeding`, shows the food and starts the clip, and EndFeeding lowers the flag when the clip's
 * time is up. In between, the grab and shrink events move the food about, and the gain in hunger
 * runs on its own timer from the grab. The component also opens and closes the food view as the
 * doll reaches and leaves the food point.
 */
#include "home/feeding/feed_controller.h"

#include "app/data/game_info_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/game_director.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/character_controller.h"
#include "home/doll/model.h"
#include "home/walking/activity_point.h"

namespace bawl {
namespace {

constexpr float kBottleGrabVolume = 0.25f;
constexpr float kTimeIntoHand = 0.15f;
constexpr float kTimeBeforeShrinking = 0.9f;

}  // namespace

void FeedController::WhenActivated() {
  ListenWhileActive(EventsManager::OnGetBottle, &FeedController::GetBottle);
  ListenWhileActive(EventsManager::OnReduceBottle, &FeedController::ReduceBottleScale);
  kFoodPoint.Listen(*this, EventsManager::OnPlayEnterPoint, [] { GameDirector::instance->OpenFood(); });
  kFoodPoint.Listen(*this, EventsManager::OnPlayExitPoint, [] { GameDirector::instance->CloseFood(); });
}

void FeedController::SetFeed(const FoodItemInfo& foodInfo) {
  // Tests and sets the flag in one step. A second call leaves before `currentFoodInfo` is
  // overwritten, so the helping under way keeps its own food, sounds and gain.
  if (std::exchange(feeding, true)) return;
  currentFoodInfo = foodInfo;
  ShowFood();
  StartRoutine(DoFeedingBottleAnim(foodInfo.foodType));
}

void FeedController::ShowFood() {
  const bool snowy = GameInfoManager::Instance()->GetWorldByBaby(visit::Baby()) == Structs::Worlds::OrbelWorld;
  // Only a bottle has a second look: in OrbelWorld its path ends in "Orbel", while other foods use
  // the same path in each world.
  const std::string path = "UI/Food/" + ToString(currentFoodInfo.item) + (IsBottle() && snowy ? "Orbel" : "");
  _foodObject = engine().scenes().Instantiate(path, *character->model->points->_feedingBottleSpawnerTransform);
  // The scale has to be read before the next line sets it to 0, or the food would have no size to
  // grow back to.
  _foodInitScale = _foodObject->LocalScale();
  _foodObject->SetLocalPosition({}).SetLocalRotation(kNoRotation).SetLocalScale(0);
  Tweens().Scale(*_foodObject, _foodInitScale, _feedingBottleAppearTime).SetEase(_feedingBottleAppearEase);
}

Routine FeedController::DoFeedingBottleAnim(Structs::FoodType foodType) {
  co_await EndOfFrame();
  foodType == Structs::FoodType::Eat ? character->anim().SetEat() : character->anim().SetFeeding();
  co_await Seconds(_feedingBottleTime);
  EndFeeding();
}

void FeedController::EndFeeding() {
  if (_foodObject) _foodObject->Destroy();
  feeding = false;
}

void FeedController::GetBottle() {
  IsBottle() ? PlaySound(SoundBank::grabObject, kBottleGrabVolume) : PlaySound(SoundBank::grabObjectFood);
  // Started before the food is looked for, so the doll gains her helping even if the object has
  // gone. The amount is handed over by value, and a later feeding cannot change it.
  StartRoutine(SetGainHungryDelay(currentFoodInfo.hungerFillPercentage, IsBottle() ? delayBottle : delayFood));
  if (!_foodObject) return;
  // The offset is measured from the hand, so the food must hang on the hand before it moves.
  _foodObject->SetParent(*character->model->points->_feedingBottleHandParent);
  Tweens().MoveLocal(*_foodObject, IsBottle() ? bottleOffset : foodOffset, kTimeIntoHand).SetEase(Ease::InOutSine);
}

Routine FeedController::SetGainHungryDelay(float amount, float delay) {
  co_await Seconds(delay);
  character->GainHungry(amount);
}

void FeedController::ReduceBottleScale() {
  // A bottle keeps its size until EndFeeding destroys it. Other food is gone 0.9 + 0.5 = 1.4
  // seconds after the event, with the default time.
  if (IsBottle() || !_foodObject) return;
  Tweens()
      .Scale(*_foodObject, 0, _feedingBottleDisappearTime)
      .SetDelay(kTimeBeforeShrinking)
      .SetEase(_feedingBottleDisappearEase);
}

void FeedController::SetFeedCam() { CameraManager::instance->SetCamera(feedCamera); }

}  // namespace bawl
