#include "engine/anim/timeline.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/time.h"

namespace bawl {

Timeline& Timeline::Add(float at, Call call) {
  const auto later = std::ranges::upper_bound(moments, at, {}, &Moment::at);
  const size_t index = later - moments.begin();
  moments.insert(later, {at, std::move(call)});
  // A moment added behind the playhead of a running timeline is passed over, as if it had been there.
  if (playing && index < next) ++next;
  return *this;
}

Timeline& Timeline::AddState(float at, Ref<Animator> animator, std::string state) {
  return Add(at, [animator, state = std::move(state)] {
    if (animator) animator->Play(state);
  });
}

Timeline& Timeline::AddActivation(float at, Ref<Node> node, bool active) {
  return Add(at, [node, active] {
    if (node) node->SetActive(active);
  });
}

Timeline& Timeline::AddCall(float at, Call call) { return Add(at, std::move(call)); }

Timeline& Timeline::SetDuration(float seconds) {
  length = seconds;
  return *this;
}

float Timeline::duration() const { return std::max(length, moments.empty() ? 0.0f : moments.back().at); }

void Timeline::Play() {
  elapsed = 0;
  next = 0;
  playing = true;
  Advance();
}

void Timeline::Stop() { playing = false; }

void Timeline::WhenActivated() {
  EveryFrame(Phase::Update, [this] {
    if (!playing) return;
    elapsed += Component::time().Delta();
    Advance();
  });
}

void Timeline::Advance() {
  // A call may stop the timeline, play it again or destroy it, so every moment checks that it is still wanted.
  const Life alive = life();
  while (playing && next < moments.size() && moments[next].at <= elapsed) {
    const Call call = moments[next++].call;
    call();
    if (!alive.IsAlive()) return;
  }
  if (playing && next >= moments.size() && elapsed >= duration()) {
    playing = false;
    onFinished.Raise();
  }
}

}  // namespace bawl
