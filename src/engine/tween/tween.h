// A value on its way somewhere, or a sequence of such. Make one with Component::Tweens() and chain its settings.
//
// It first moves in the tween step after it is made, and reads its start value when its delay is over. It dies when it
// completes, is killed, or loses its owner or its target; a Ref<Tween> then reads as empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace bawl {

class Tween : public Object {
 public:
  // Sets the value for an eased progress, 0 at the start and 1 at the end.
  using Pose = std::function<void(float)>;
  // Called once, when the delay is over, to read the start value.
  using Begin = std::function<Pose()>;
  using Callback = std::function<void()>;
  enum class Loop { Restart, Yoyo, Incremental };
  static constexpr int kForever = -1;

  Tween(const Object& owner, const Object& target, float seconds, Begin begin);

  Tween& SetDelay(float seconds);
  // The default is OutQuad; sequences, punches, shakes and jumps bring their own shape and are Linear.
  Tween& SetEase(Ease curve, float overshoot = kDefaultOvershoot);
  // How many times it plays in all.
  Tween& SetLoops(int count, Loop kind = Loop::Restart);
  Tween& SetId(std::string text);
  // Ignores the time scale.
  Tween& InRealTime();
  // Stays alive at its end, so that it can be rewound and played again.
  Tween& KeepAfterEnd();
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnLoop(Callback callback);
  Tween& OnComplete(Callback callback);

  // Sequences. A part is given its settings first, and from then on belongs to the sequence.
  Tween& Append(Tween& part) { return Insert(duration, part); }
  // Starts together with the part added last.
  Tween& Join(Tween& part) { return Insert(parts.empty() ? 0 : parts.back().at, part); }
  Tween& Insert(float at, Tween& part);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(Callback callback);

  Tween& Play();
  Tween& Pause();
  // Back to the start value, and paused.
  Tween& Rewind();
  Tween& Restart() { return Rewind().Play(); }
  // Jumps to the end, with the completion callback. One that loops for ever has no end and is left alone.
  void Complete();
  // Stops it where it is, without the completion callback.
  void Kill();
  bool IsPlaying() const { return IsAlive() && playing && !completed; }

 private:
  friend class TweenSystem;
  struct Part {
    float at;
    Ref<Tween> tween;
    Callback callback;
    bool called = false;
  };

  bool IsOrphaned() const { return !owner.IsAlive() || !target.IsAlive(); }
  float Length() const;
  void Advance(float seconds);
  void Seek(double time);
  void Show(int loop, float progress);
  void ShowParts(float time, bool backwards);
  void Reset(bool restoreStart);
  // Calls it, and answers whether the tween may go on afterwards.
  bool Survives(const Callback& callback);

  Life owner;
  Life target;
  Begin begin;
  Pose pose;
  std::vector<Part> parts;
  std::string id;
  Callback onStart, onUpdate, onLoop, onComplete;
  float duration;
  float delay = 0;
  double elapsed = 0;
  int loops = 1;
  int currentLoop = 0;
  Loop loopKind = Loop::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  Life sequence;  // Of the sequence that drives it, if any.
  bool realTime = false;
  bool keep = false;
  bool playing = true;
  bool started = false;
  bool completed = false;
};

// Kills the tween unless it is over already.
inline void Kill(const Ref<Tween>& tween) {
  if (tween) tween->Kill();
}

}  // namespace bawl
