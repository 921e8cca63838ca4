// The director of one house. It sets the house up and turns taps on the HUD and the props into walks of the doll.
#pragma once

#include "app/data/structs.h"
#include "core/run_state.h"
#include "engine/scene/component.h"

namespace bawl {

class BabySkinManager;
class CharacterController;
class FeedController;
class HomeSkinManager;
class PacifierController;
class PathDirector;
class PetController;
class PetSkinManager;
class ShowerController;
class SleepController;
class Wardrobe;

class HomeDirector : public Component {
 public:
  enum class QuickAccessArea { Dresser, Food, Sleep, Shower, None };

  static inline Ref<HomeDirector> instance;
  // Where the doll goes as soon as the next house is set up.
  static inline RunState<QuickAccessArea> nextQuickAccess{QuickAccessArea::None};
  // The child has just played with this doll, so its fun arrives with a flourish.
  static inline RunState<bool> fromMiniGame;
  static inline RunState<Structs::Babies> babyLastGame{Structs::Babies::All};
  static inline RunState<bool> playerInteractedSinceEntered;

  Ref<PathDirector> pathDirector;
  Ref<CharacterController> character;
  Ref<ShowerController> showerController;
  Ref<SleepController> sleepController;
  Ref<PacifierController> pacifierController;
  Ref<FeedController> feedController;
  Ref<PetController> petController;
  Ref<Wardrobe> wardrobe;
  Ref<HomeSkinManager> homeSkinManager;
  Ref<BabySkinManager> babySkinManager;
  Ref<PetSkinManager> petSkinManager;
  bool initSetup = false;  // The doll's first refresh is done.

  void Setup();

  // All are ignored while the game is blocked or the house is not ready.
  void OnClickDress();
  void OnClickFood();
  void OnClickBath();
  void OnClickSleep();
  void OnClickLeftZone();
  void OnClickRightZone();
  // Answers whether the minigame is loading.
  bool OnClickMinigame();

 private:
  void WhenWoken() override {
    if (!instance) instance = *this;
  }
};

}  // namespace bawl
