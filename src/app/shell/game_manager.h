// The application's settings, and the host of routines that must outlive the scene that started them.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bawl {

class GameManager : public Component {
 public:
  enum class GameState { Splash, Menu, Tutorial, Game, GameOver };

  static inline Ref<GameManager> instance;

  int ftueStep = 0;  // How far the first-time steps have come.
  bool isSoundOn = true;
  bool isMusicOn = true;
  GameState gameState = GameState::Splash;

  void Setup();
  // Stores both switches and applies them to what is playing.
  void ChangeSound();
  void ToggleMusic();
  // Leaves what is already playing as it is.
  void ToggleSounds();
  void UpdateGameStepInfo();
  // Readies the calendars that dates are read in. Ours are all Gregorian, which <chrono> has ready.
  void AddCallendars() {}
  // One of the game's six languages.
  static std::string GetLanguagueCode();

  // Replaces every loaded scene.
  void LoadScene(std::string name);
  void LoadSceneAdditive(std::string name);
  void ClearUnusedAssets();

 private:
  void WhenWoken() override;
  void WhenStarted() override { Setup(); }
};

}  // namespace bawl
