// An authored sequence: moments at set times from its start, on tracks of animator states, activations and calls (a
// sound, a burst of sparkles). It runs on game time while its component is active, and each moment happens once, in
// the order of their times; moments of one time keep the order they were added in.
//
//   auto& polish = statue.Add<Timeline>();
//   polish.AddState(0, statueAnimator, "Shine").AddActivation(0.4f, glitter, true).AddCall(2, [] { ... });
//   polish.Play();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace bawl {

class Animator;

class Timeline : public Component {
 public:
  using Call = std::function<void()>;

  Timeline& AddState(float at, Ref<Animator> animator, std::string state);
  Timeline& AddActivation(float at, Ref<Node> node, bool active);
  Timeline& AddCall(float at, Call call);
  // The length: the last moment's time, unless this is longer.
  Timeline& SetDuration(float seconds);
  float duration() const;

  // From the start; what was under way starts over.
  void Play();
  // Where it is, without the moments still to come.
  void Stop();
  bool IsPlaying() const { return playing; }
  // Game seconds since Play.
  float playhead() const { return elapsed; }
  // Raised once it has passed its length.
  Event<> onFinished;

 private:
  struct Moment {
    float at;
    Call call;
  };

  Timeline& Add(float at, Call call);
  void WhenActivated() override;
  void Advance();

  std::vector<Moment> moments;
  size_t next = 0;
  float elapsed = 0;
  float length = 0;
  bool playing = false;
};

}  // namespace bawl
