// The make-up game's screen: the bar of masks and the bar of stickers, the camera button and three hints. The game
// has no finish: the child leaves through the camera into the photo booth, or through the exit popup, and every visit
// is reported as completed.
#pragma once

#include "minigames/minigame_panel.h"

namespace bawl {

class Canvas;
class ScrollView;

class PanelMakeUpGame : public MinigamePanel {
 public:
  // The order of `interactions`.
  enum Hint { kScrollHint, kPaintHint, kCameraHint };

  PanelMakeUpGame();

  Ref<Canvas> canvasParent;  // Where pulled-out pictures are carried.
  Ref<Node> _fieldPrefab;
  Ref<Node> _draggableContent, _noDraggableContent;
  Ref<ScrollView> _scrollRectFace, _scrollRectDecorations;
  int currentInteraction = -1;

  void Setup() override;
  void GenerateFields();

  void ShowInteraction(const Node* group);
  void ShowInteraction(int index);
  void ShowInteraction(int index, float delay) { StartRoutine(DoShowWithDelay(index, delay)); }
  void HideInteractions() { ShowInteraction(nullptr); }

  void OnScrollFaces();
  void OnScrollDetails();

 private:
  void WhenActivated() override;
  void WhenDestroyed() override;
  void BeginPlay() override;
  bool PressHidesHints() const override { return currentInteraction == kCameraHint; }
  void ActionPanelExitGameAgree() override;
  void OnScroll();
  Routine DoShowWithDelay(int index, float delay);

  // Whom the visit is with, from its set-up: by the time the scene goes, the director may have moved on.
  std::optional<Structs::Babies> _doll;
};

}  // namespace bawl
