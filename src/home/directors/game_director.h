// The play director of houses and minigames. It knows which doll is being played with, enters and leaves houses and
// minigames, and each frame turns the main finger into the bus's touch rays.
#pragma once

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class PanelGame;

class GameDirector : public Component {
 public:
  static inline Ref<GameDirector> instance;

  Ref<PanelGame> panelGame;
  Structs::Babies idBaby{};
  int sceneIndex = 0;
  Structs::MiniGames currentMinigame = Structs::MiniGames::NoGame;
  bool homeReady = false;
  bool gameBlocked = false;     // The house ignores taps and touch rays.
  bool wardrobeOpened = false;  // The doll is on its way to the wardrobe, or at it.
  bool fromHome = false;        // The running minigame was started from a house.
  bool inPhotoSession = false;
  // A minigame's world hears the finger only once its play has begun, which its panel says.
  bool minigameWorldOpen = false;

  // What starts a scene switch answers whether it did; while another runs it changes nothing.
  bool EnterHouse(bool fromWorld, int targetSceneIndex, Structs::Babies targetBaby);
  bool OnGoWorld();
  // Of the current doll; refused too when it has none.
  bool LoadMinigame(bool home);
  bool ExitMinigame();

  // Called as a house is about to wake.
  void Setup(int sceneIndex, Structs::Babies idBaby);
  // Leaves the house's state behind: its flags, its HUD and its panels.
  void ExitGame();
  void HideHudAtOnce();
  // After a scene failed to load: nothing is being played any more.
  void AbandonPlay();

  // Whether this frame's finger is for the world: not blocked, and not a press that began on the interface. What reads
  // the pointer itself, rather than the bus's rays, asks this first.
  bool PointerReachesWorld() const;

  void OpenWardrobe();
  void CloseWardrobe();
  void OpenFood();
  void CloseFood();

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void OnUpdate();
  void ResetGame();

  Ray _ray;
  int _minigamesInSession = 0;
};

}  // namespace bawl
