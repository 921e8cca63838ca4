// The popups that every minigame shares: start, pet choice, finish, exit and microphone. Their buttons only raise
// events on the bus, which the minigame's own panel answers.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class Label;

class PanelPopUpsGame : public Component {
 public:
  // The newest scene's.
  static inline Ref<PanelPopUpsGame> instance;

  Ref<Node> panelInitGame, panelInitVet, panelFinishGame, panelExitGame, panelMicrophone;
  Ref<Label> titleGame;
  Ref<Label> coinsText;

  // Shows the start popup.
  void PrepareInitGame(Structs::MiniGames minigame);
  // Offers the prize after that much real time. A child who leaves before then is paid all the same.
  void ShowCoinGiftPopupAndGetReward(float delay);

  void OnClickInitGame();
  void OnClickPet(int index);
  void OnClickReplayGame();
  void OnClickFinishGame();
  void OnHideFinishGame();
  void OnClickExitGame();
  void OnHideExitGame();
  void OnClickMicrophone();

 private:
  void WhenWoken() override { instance = *this; }
};

}  // namespace bawl
