// Takes pieces out of the cake's bar. With scrolling off, a press on a field makes its piece at once. With scrolling
// on, the press only arms it: a finger that then rises out of the bar makes the piece, and any other scrolls the bar.
#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/ui/pointer_handler.h"

namespace bawl {

class Camera;
class ScrollView;

class ScrollViewController : public PointerHandler {
 public:
  Ref<ScrollView> scrollRect;
  // A fresh decoration turns towards whatever of these layers is under the finger.
  Ref<Camera> _cameraTarget;
  LayerMask _baseLayer = 0;

  void EnableDisableScroll(bool enable);
  // Makes the armed piece, if there is one, and hands it to the manager.
  void InstantiateObject();
  const std::string& CurrPosiblePrefab() const { return _currPosiblePrefab; }
  // The floor that the last ring was fitted to, from 0 at the bottom to 2 at the top.
  int baseSelected() const { return _baseSelected; }

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void WhenActivated() override;
  void Arm(const std::string& prefab, Vec3 scale);
  void TurnTowards(Vec2 pixel);

  std::string _currPosiblePrefab;  // A template, or empty when none is armed.
  Vec3 _currPosibleScale{1};
  Ref<Node> _instanciatedGameObject;
  bool _objectInstanciated = false;  // During this press.
  Vec2 _initPos{0};
  bool _enabled = false;
  int _baseSelected = 0;
};

}  // namespace bawl
