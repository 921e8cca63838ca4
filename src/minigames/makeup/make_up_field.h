// A mask or a sticker in one of the bars. Pressed and pulled sideways out of the bar, it gives the finger a picture of
// itself to carry; pressed and moved along the bar, it lets the bar scroll.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/sprite.h"

namespace bawl {

class ScrollView;
class UiImage;

class MakeUpField : public PointerHandler {
 public:
  // How far sideways, in pixels, the finger must pull an item before it comes out of the bar.
  static constexpr float kPullOut = 115;

  Ref<UiImage> img;
  Ref<UiRect> rectTransform;
  Ref<Node> face;  // The bare face that a mask is shown on.

  void Setup(int id, bool draggable, SpritePtr texture, Ref<ScrollView> scrollRect);
  using PointerHandler::OnPointerUp;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp();
  void SpawnDraggableProp();

  int id() const { return _id; }
  bool draggable() const { return _draggable; }

 private:
  void WhenActivated() override;
  void OnUpdate();
  Routine PauseScroll();

  Ref<ScrollView> _scrollRect;
  int _id = 0;
  bool _draggable = false;
  SpritePtr _spr;
  float _initXPos = 0;
  bool _pressed = false;
};

}  // namespace bawl
