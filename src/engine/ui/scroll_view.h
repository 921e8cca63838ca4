// A window onto a longer `content`, which a finger drags along one axis. Let go, it glides on, and springs back from
// beyond either end. It starts at the left or the top. Add a Mask to hide what is outside.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace bawl {

enum class Direction { Horizontal, Vertical };

class ScrollView : public PointerHandler {
 public:
  Ref<UiRect> content;  // A direct child.
  Direction direction = Direction::Horizontal;
  // Raised with the new offset whenever the content has moved, by a finger, a glide or SetOffset.
  Event<float> onScrolled;

  // How far it is scrolled, in canvas units from 0 to Range().
  float offset() const { return offset_; }
  void SetOffset(float offset);
  float Range() const;

  bool TakesPresses() const override { return false; }
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { velocity_ = 0; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

 protected:
  void WhenActivated() override;
  // Moves it through a frame in which no finger holds it.
  virtual void Coast(float seconds);
  // Closes part of the distance to `target`; true once it is there.
  bool Approach(float target, float seconds);

  int axis() const { return direction == Direction::Horizontal ? 0 : 1; }
  float velocity() const { return velocity_; }

 private:
  float Along(Vec2 pixel) const;
  void Step();
  void PlaceContent();

  float offset_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
  float grip_ = 0;  // The offset less the finger's place, when the drag began.
  bool dragging_ = false;
};

// A scroll view that comes to rest on whole pages, each as big as itself.
class PagingView : public ScrollView {
 public:
  // Raised with the page whenever it has come to rest.
  Event<int> onPageSettled;

  int page() const { return page_; }
  int PageCount() const;
  void GoToPage(int page);

  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Coast(float seconds) override;

 private:
  float PageLength() const { return std::max(rect().size()[axis()], 1.0f); }

  int page_ = 0;
  bool settled_ = true;
};

}  // namespace bawl
