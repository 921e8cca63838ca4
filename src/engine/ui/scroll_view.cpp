/*
 * Scrolls content by keeping one offset that drags, glides and springs all change. Drag events
 * only work out the offset; Step, once a frame in LateUpdate, either measures the finger's speed
 * or lets Coast move the offset, and then places the content. PagingView replaces the free glide
 * with an approach to the page that OnEndDrag picked.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time.h"

namespace bawl {
namespace {

constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kSpringRate = 11;     // Per second.
constexpr float kVelocityRate = 25;   // How fast the measured speed follows the finger's, per second.
constexpr float kStretchLimit = 220;  // How far it can be pulled beyond an end.
constexpr float kAtRest = 1;
// A page turns when it is dragged this share of its length, counting a moment of the glide that would follow.
constexpr float kTurningShare = 0.15f;
constexpr float kGlideSeconds = 0.15f;

}  // namespace

void ScrollView::WhenActivated() {
  dragging_ = false;
  velocity_ = 0;
  EveryFrame(Phase::LateUpdate, &ScrollView::Step);
}

float ScrollView::Range() const { return std::max(content->size()[axis()] - rect().size()[axis()], 0.0f); }

void ScrollView::SetOffset(float offset) {
  // Both are set, so that the next Step does not take the jump for speed.
  offset_ = lastOffset_ = offset;
  velocity_ = 0;
  PlaceContent();
}

// A finger that moves left, or up, scrolls onward.
float ScrollView::Along(Vec2 pixel) const { return (ToLocal(pixel) * Vec2(-1, 1))[axis()]; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // The finger's place before this event's movement is used, so the first OnDrag already includes
  // that movement.
  grip_ = offset_ - Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const float wanted = grip_ + Along(event.position);
  const float inside = std::clamp(wanted, 0.0f, Range());
  const float beyond = wanted - inside;
  // Beyond an end the content starts at half the finger's pace and never gets past kStretchLimit:
  // a pull of 220 shows as 220 / 3, about 73.
  offset_ = inside + beyond / (2 + std::abs(beyond) / kStretchLimit);
}

void ScrollView::Step() {
  const float seconds = time().RealDelta();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    // A finger held still before it lifts lets the speed fade, so there is no fling. The clamp
    // makes a frame longer than 0.04 s take the new speed outright.
    velocity_ = glm::mix(velocity_, (offset_ - lastOffset_) / seconds, Clamp01(seconds * kVelocityRate));
  } else {
    Coast(seconds);
  }
  lastOffset_ = offset_;
  PlaceContent();
}

void ScrollView::Coast(float seconds) {
  offset_ += velocity_ * seconds;
  // A power of the frame's length makes the glide lose speed alike at any frame rate.
  velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  if (std::abs(velocity_) < kAtRest) velocity_ = 0;
  const float inside = std::clamp(offset_, 0.0f, Range());
  if (inside == offset_) return;
  // Past an end the glide is braked hard as well, or it would fight the spring.
  velocity_ *= std::exp(-2 * kSpringRate * seconds);
  Approach(inside, seconds);
}

bool ScrollView::Approach(float target, float seconds) {
  offset_ = glm::mix(target, offset_, std::exp(-kSpringRate * seconds));
  if (std::abs(offset_ - target) < kAtRest) offset_ = target;
  return offset_ == target;
}

void ScrollView::PlaceContent() {
  const Rect &window = rect().rect(), &sheet = content->rect();
  Vec3 position = content->node().LocalPosition();
  if (direction == Direction::Horizontal) {
    position.x = window.min.x - sheet.min.x - offset_;
  } else {
    // At offset 0 the top edges meet; a growing offset lifts the content.
    position.y = window.max.y - sheet.max.y + offset_;
  }
  if (position == content->node().LocalPosition()) return;
  content->node().SetLocalPosition(position);
  onScrolled.Raise(offset_);
}

int PagingView::PageCount() const { return static_cast<int>(std::lround(Range() / PageLength())) + 1; }

void PagingView::GoToPage(int page) {
  page_ = std::clamp(page, 0, PageCount() - 1);
  // Cleared even for the page already showing, so onPageSettled is raised again after a drag that
  // turned nothing.
  settled_ = false;
}

void PagingView::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // Measured in pages. On page 1 of length 1000, offset 1100 and speed 400 give 1160 / 1000 - 1 =
  // 0.16, enough to turn. One drag turns one page at most.
  const float lead = (offset() + velocity() * kGlideSeconds) / PageLength() - page_;
  GoToPage(page_ + (lead > kTurningShare) - (lead < -kTurningShare));
}

void PagingView::Coast(float seconds) {
  // Approach comes first, so settled_ is set only on arrival and the event is raised once for each
  // GoToPage.
  if (Approach(page_ * PageLength(), seconds) && !std::exchange(settled_, true)) onPageSettled.Raise(page_);
}

}  // namespace bawl
