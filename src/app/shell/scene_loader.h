// Switches between the content scenes: an island, a house, a minigame, the photo booth and the cinema. The menu scene
// stays under all of them, and the loading picture covers the change.
//
// One switch runs at a time. Another is refused meanwhile, so a caller that changes state of its own asks IsSwitching()
// first. A scene that fails to load ends on the last island.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

struct SceneLoad;

class SceneLoader : public Component {
 public:
  static constexpr const char* kSplashScene = "0-Splash";
  static constexpr const char* kMenuScene = "1-Menu";
  static constexpr const char* kCinemaScene = "5-Cinema";
  static constexpr const char* kPhotosScene = "6-Photos";
  static std::string WorldScene(int worldNumber);
  static std::string HomeScene(int sceneIndex);
  static std::string MinigameScene(Structs::MiniGames miniGame);

  static inline Ref<SceneLoader> instance;

  int currentWorld = 0;
  int currentHome = 0;
  std::string currentWorldScene() const { return WorldScene(currentWorld); }
  std::string lastWorldScene() const;
  std::string currentHomeScene() const { return HomeScene(currentHome); }

  // From the request until the loading picture hides.
  bool IsSwitching() const { return switching; }

  // Each answers whether the switch has begun.
  bool LoadWorld(int worldNumber, std::string unloadScene, std::function<void()> endAction = nullptr);
  bool LoadHome(bool fromWorld, int sceneIndex, Structs::Babies idBaby, std::string unloadScene);
  bool LoadMinigame(Structs::MiniGames miniGame, std::string unloadScene);
  bool LoadPhotos(std::string unloadScene);
  bool LoadCinema(bool fromWorld);

 private:
  void WhenWoken() override;

  bool Begin(Routine routine);
  Routine DoLoadWorld(int worldNumber, std::string unloadScene, std::function<void()> endAction);
  Routine DoLoadHome(bool fromWorld, int sceneIndex, Structs::Babies idBaby, std::string unloadScene);
  Routine DoLoadMinigame(Structs::MiniGames miniGame, std::string unloadScene);
  Routine DoLoadPhotos(std::string unloadScene);
  Routine DoLoadCinema(bool fromWorld);

  // Begins to build the scene, which stays dormant until it arrives. Its pictures are decoded meanwhile, once it is
  // built, so that its first frame does not have to.
  std::shared_ptr<SceneLoad> Prepare(std::string scene);
  Routine DecodeAheadOnceBuilt(std::shared_ptr<SceneLoad> load);
  // Waits until the scene is built and lets it wake on the next frame. False when it failed.
  Task<bool> Arrive(std::shared_ptr<SceneLoad> load);
  Task<bool> Bring(std::string scene);
  Routine UnloadAndRelease(std::string scene);
  // Hides the loading picture once the scene that arrived then has had a while to settle behind it.
  Routine Settle(double arrived);
  double Now();
  Routine ReturnToLastWorld(std::string unloadScene);

  bool switching = false;
};

}  // namespace bawl
