// A clip moves the pieces of a model, by name. Moves, turns and scales are all relative to the rest pose, and several
// on one piece add up, so a sway can be laid over a pose.
//
//   Clip("Open", .6f).Turn("Lid", {{0, {0, 0, 0}}, {.6f, {100, 0, 0}, Timing::Overshoot}}).Event(.1f, "Creak")
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math.h"

namespace bawl::art {

// How a value travels to a key from the one before.
enum class Timing { Smooth, Linear, SpeedUp, SlowDown, Overshoot, Spring, Jump };
float Progress(Timing timing, float share);

// Blends anything that is made of floats alone, such as a vector or a whole pose.
template <typename T>
T Between(T from, const T& to, float share) {
  std::array<float, sizeof(T) / sizeof(float)> blended, target;
  std::memcpy(blended.data(), &from, sizeof(T));
  std::memcpy(target.data(), &to, sizeof(T));
  for (size_t i = 0; i < blended.size(); ++i) blended[i] += (target[i] - blended[i]) * share;
  std::memcpy(static_cast<void*>(&from), blended.data(), sizeof(T));
  return from;
}

template <typename T>
struct Key {
  float time;
  T value;
  Timing timing = Timing::Smooth;
};

// A value over time in seconds: keys in order of time, a constant, or any function.
template <typename T>
class Track {
 public:
  Track(std::initializer_list<Key<T>> keys) : Track(std::vector(keys)) {}
  Track(std::vector<Key<T>> keys)
      : at_([keys = std::move(keys)](float time) {
          const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
          if (next == keys.begin()) return next->value;
          const Key<T>& last = *(next - 1);
          if (next == keys.end()) return last.value;
          return Between(last.value, next->value,
                         Progress(next->timing, (time - last.time) / (next->time - last.time)));
        }) {}
  Track(T constant) : at_([constant](float) { return constant; }) {}
  template <typename Function>
    requires std::is_invocable_r_v<T, Function, float>
  Track(Function function) : at_(std::move(function)) {}

  T operator()(float time) const { return at_(time); }

 private:
  std::function<T(float)> at_;
};

// Swings between plus and minus `amplitude` once in `period` seconds; `phase` is in turns.
Track<Vec3> Sway(Vec3 amplitude, float period, float phase = 0);
// Bounces from zero out to `height` and back once in `period` seconds.
Track<Vec3> Hop(Vec3 height, float period, float phase = 0);

class Clip {
 public:
  struct Motion {
    std::vector<Track<Vec3>> moves, turns, scales;
  };
  struct Cue {
    float time;
    std::string name;
  };

  Clip(std::string name, float duration) : name(std::move(name)), duration(duration) {}

  Clip& Loop();
  Clip& Move(const std::string& piece, Track<Vec3> offset);
  Clip& Turn(const std::string& piece, Track<Vec3> degrees);
  // By how much it grows: 0 is its own size, -1 is gone.
  Clip& Swell(const std::string& piece, Track<Vec3> growth);
  // Adds to a float of the materials of the piece's renderer, which is 0 wherever no clip drives it.
  Clip& Number(const std::string& piece, const std::string& property, Track<float> value);
  // Tells the animator's listeners as the clip passes this moment.
  Clip& Event(float time, std::string eventName);

  std::string name;
  float duration;
  bool loops = false;
  std::map<std::string, Motion> motions;
  std::map<std::pair<std::string, std::string>, std::vector<Track<float>>> numbers;
  std::vector<Cue> events;
};

template <typename T>
T Sum(const std::vector<Track<T>>& tracks, float time) {
  T sum(0);
  for (const Track<T>& track : tracks) sum += track(time);
  return sum;
}

}  // namespace bawl::art
