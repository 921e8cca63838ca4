// The cake game's panel. On top of what every minigame's does, it fills the bar with each phase's pieces, says what
// may be picked in that phase, and asks for the microphone.
#pragma once

#include "engine/math.h"
#include "engine/scene/layer.h"
#include "engine/tween/ease.h"
#include "minigames/cake/cake_info.h"
#include "minigames/minigame_panel.h"

namespace bawl {

class Button;
class Canvas;
class Mask;
class ScrollViewController;
class UiRect;

class PanelCakeGame : public MinigamePanel {
 public:
  // The order of `interactions`.
  enum Hint { kCarryHint, kMixHint, kChooseHint, kDragUpHint, kBlowHint, kTapHint };

  PanelCakeGame();

  Ref<Button> buttonNext;
  Ref<UiRect> _nextRt;  // The Next button's place, beside the bar.
  Ref<Canvas> _canvas;  // The bar's.
  Ref<Node> bottomBarParent;
  Ref<UiRect> _bottomBarRt;
  Ref<CanvasGroup> bottomBarGroup;
  Ref<Mask> _bottomMask;
  Ref<ScrollViewController> _scrollViewController;
  Ref<Node> selectablePiecesHolder;
  Ref<Node> _fieldPrefab;
  // The slide that hides the bar, and the one that shows it.
  float _showHidePanelInTime = 1;
  Ease _showHidePanelInEase = Ease::InOutSine;
  float _showHidePanelOutTime = 1;
  Ease _showHidePanelOutEase = Ease::InOutSine;

  void Setup() override;
  void OnClickNext();
  void ShowPhase();
  void SpawnFields(const CakeInfo::List& list, float scale) { StartRoutine(DoSpawnFields(list, scale)); }

  void ShowPanelMicrophone(float delay);
  Task<> AskForMicrophonePermission();
  // Asks the system, and a second later answers 1 if the permission has been granted by then, else -1.
  static Task<int> RequestMicrophonePermission(Engine& engine);

 private:
  class MicrophonePermissionHelper;

  void WhenActivated() override;
  void BeginPlay() override;
  bool PressHidesHints() const override;
  void ActionPanelMicrophoneAgree();
  void BeginBlowing();
  Routine DoSpawnFields(CakeInfo::List list, float scale);
  float HiddenBarY() const;
  // Makes the bar as wide as the phase's pieces need, up to what the safe area leaves beside the Next button, and
  // centres the two together. Pieces that still do not fit are scrolled to.
  void FitBar();

  Vec2 _bottomBarInitPos{0};
  bool _firstPanelShow = true;
  int _pieceCount = 0;  // In the bar now.
  LayerMask _layerMask = 0;
};

}  // namespace bawl
