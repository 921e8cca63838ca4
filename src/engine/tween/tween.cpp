/*
 * Runs one tween, or a sequence of them, from an absolute time. Advance adds to the elapsed time
 * and Seek turns it into a loop and a progress, which Show eases and hands to the pose or, for a
 * sequence, to the parts. Callbacks may kill the tween or its owner, so Seek checks after each one
 * before it goes on.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <ranges>

#include "engine/math.h"

namespace bawl {
namespace {

// Frame times are floats; without this a tween of a whole number of frames would often take one more.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Tween::Tween(const Object& owner, const Object& target, float seconds, Begin begin)
    : owner(owner.life()), target(target.life()), begin(std::move(begin)), duration(std::max(seconds, 0.0f)) {}

Tween& Tween::SetDelay(float seconds) {
  delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease curve, float overshoot) {
  ease = curve;
  this->overshoot = overshoot;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop kind) {
  // Zero would give a length without any play, so it counts as one.
  loops = count == 0 ? 1 : count;
  loopKind = kind;
  return *this;
}

Tween& Tween::SetId(std::string text) {
  id = std::move(text);
  return *this;
}

Tween& Tween::InRealTime() {
  realTime = true;
  return *this;
}

Tween& Tween::KeepAfterEnd() {
  keep = true;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnLoop(Callback callback) {
  onLoop = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete = std::move(callback);
  return *this;
}

Tween& Tween::Insert(float at, Tween& part) {
  // An endless part would make the sequence's duration infinite.
  if (part.loops == kForever) part.loops = 1;
  part.sequence = life();
  // A part must outlive its own end, since a later loop or a rewind plays it again.
  part.keep = true;
  parts.push_back({at, part});
  duration = std::max(duration, at + part.Length());
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  duration += seconds;
  return *this;
}

Tween& Tween::AppendCallback(Callback callback) {
  // Placed at the current end without lengthening the sequence, so whatever is appended next
  // starts at the same moment.
  parts.push_back({duration, nullptr, std::move(callback)});
  return *this;
}

Tween& Tween::Play() {
  playing = true;
  return *this;
}

Tween& Tween::Pause() {
  playing = false;
  return *this;
}

Tween& Tween::Rewind() {
  Reset(true);
  return Pause();
}

void Tween::Complete() {
  if (loops != kForever) Seek(elapsed = Length());
}

void Tween::Kill() { Expire(); }

float Tween::Length() const { return loops == kForever ? kInfinity : delay + duration * loops; }

void Tween::Advance(float seconds) { Seek(elapsed += seconds); }

void Tween::Seek(double time) {
  // A completed tween ignores further seeks until Reset, which is how finished parts stay quiet
  // while their sequence runs on.
  if (completed || !Survives(nullptr) || time + kTimeTolerance < delay) return;
  if (!std::exchange(started, true) && !Survives(onStart)) return;
  // Emptied as it is called, so the start value is read once and later loops and rewinds reuse it.
  if (begin) pose = std::exchange(begin, nullptr)();

  const bool atEnd = duration == 0 || time + kTimeTolerance >= Length();
  // With delay 1, duration 2 and 3 loops, time 4 gives 1.5 played: loop 1, halfway. At the end it
  // is 3 played in loop 2, so progress is 1 and not the 0 of a fourth loop. A zero duration counts
  // as the end and is never divided by.
  const double played = atEnd ? std::max(loops, 1) : std::max(0.0, (time - delay) / duration);
  const int loop = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(played);
  if (loop > currentLoop) {
    // Brings the old loop to its end first, so that parts and callbacks a long frame jumped over
    // still get their turn before they are reset.
    Show(currentLoop, 1);
    currentLoop = loop;
    for (Part& part : parts) {
      if (part.tween) part.tween->Reset(false);
      part.called = false;
    }
    if (!Survives(onLoop)) return;
  }
  Show(loop, static_cast<float>(played - loop));
  if (!Survives(onUpdate) || !atEnd) return;

  // Set before the callback, so that a kept tween can be restarted from within it without being
  // marked as completed afterwards.
  completed = true;
  if (!keep) Expire();
  if (onComplete) onComplete();
}

void Tween::Show(int loop, float progress) {
  const bool backwards = loopKind == Loop::Yoyo && loop % 2 == 1;
  const float eased = Eased(ease, backwards ? 1 - progress : progress, overshoot);
  // Incremental carries on from the last end: halfway through loop 2 with a linear ease the pose
  // gets 2.5.
  if (pose) pose(loopKind == Loop::Incremental ? loop + eased : eased);
  // For a sequence the eased progress is its clock, so any curve but Linear bends the timing of
  // the parts.
  if (!parts.empty()) ShowParts(eased * duration, backwards);
}

void Tween::ShowParts(float time, bool backwards) {
  if (backwards) {
    // On the way back only values move: no callbacks. The earliest part is shown last, as it is the one that counts.
    for (const Part& part : std::views::reverse(parts)) {
      Tween* tween = part.tween.Get();
      // A part that ends at or before this time already stands at its end value.
      if (!tween || tween->IsOrphaned() || time >= part.at + tween->Length()) continue;
      // Goes round Seek, so the part's own callbacks and state stay untouched. Before the part's
      // start the progress is negative, which Eased turns into 0, the start value.
      tween->Show(0, tween->duration > 0 ? (time - part.at - tween->delay) / tween->duration : 0);
    }
    return;
  }
  for (size_t i = 0; i < parts.size() && Survives(nullptr); ++i) {
    if (time + kTimeTolerance < parts[i].at) continue;
    // At the end of the sequence each part is sent to its full length, so rounding cannot leave it
    // just short.
    if (parts[i].tween) parts[i].tween->Seek(time >= duration ? parts[i].tween->Length() : time - parts[i].at);
    if (parts[i].callback && !std::exchange(parts[i].called, true)) parts[i].callback();
  }
}

// Clears the progress, and with `restoreStart` also puts the value back. Parts go in reverse, so
// where several drive one value the start of the earliest is written last and stays.
void Tween::Reset(bool restoreStart) {
  for (Part& part : std::views::reverse(parts)) {
    if (part.tween) part.tween->Reset(restoreStart);
    part.called = false;
  }
  if (restoreStart && pose && !IsOrphaned()) pose(0);
  elapsed = 0;
  currentLoop = 0;
  started = completed = false;
}

// Checks again after the call, as the callback may have ended the tween, its owner or its target.
// Without a callback it is only the check.
bool Tween::Survives(const Callback& callback) {
  const auto sound = [this] { return IsAlive() && !IsOrphaned(); };
  if (callback && sound()) callback();
  return sound();
}

}  // namespace bawl
