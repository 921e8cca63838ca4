/*
 * Builds the tweens that need more than a template and passes them to the system with their owner.
 * Shapes such as swings and jitter are plain functions of progress that return to zero, so the
 * property ends where it began.
 */
#include "engine/tween/tweener.h"

#include "engine/tween/spline.h"
#include "engine/tween/tween_system.h"

namespace bawl {
namespace {

void KillAll(const std::vector<Ref<Tween>>& tweens, bool complete) {
  for (const Ref<Tween>& tween : tweens) {
    // An endless tween ignores Complete and is killed where it stands. One that ends here may
    // leave the reference empty, which Kill allows for.
    if (tween && complete) tween->Complete();
    Kill(tween);
  }
}

bool AnyPlaying(const std::vector<Ref<Tween>>& tweens) {
  return std::ranges::any_of(tweens, [](const Ref<Tween>& tween) { return tween->IsPlaying(); });
}

}  // namespace

Tween& Tweener::Run(float start, float end, float seconds, std::function<void(float)> set) {
  // The value belongs to no other object, so the owner doubles as the target.
  return To(Property<float>{owner, [start] { return start; }, std::move(set)}, end, seconds);
}

Tween& Tweener::Path(Property<Vec3> property, std::vector<Vec3> waypoints, float seconds) {
  return Create(property.target, seconds, [property, waypoints]() mutable -> Tween::Pose {
    // Runs when the delay is over, so the path starts from where the property is by then.
    if (waypoints.empty() || waypoints.front() != property.get()) waypoints.insert(waypoints.begin(), property.get());
    return [set = property.set, spline = Spline(waypoints)](float t) { set(spline.At(t)); };
  });
}

// Starts with no duration and no pose; the parts added later bring the length.
Tween& Tweener::Sequence() { return Create(owner, 0, nullptr).SetEase(Ease::Linear); }

void Tweener::Kill(std::string_view id, bool complete) { KillAll(system.WithId(id), complete); }

void Tweener::Kill(const Object& target, bool complete) { KillAll(system.Driving(target), complete); }

bool Tweener::IsTweening(std::string_view id) const { return AnyPlaying(system.WithId(id)); }

bool Tweener::IsTweening(const Object& target) const { return AnyPlaying(system.Driving(target)); }

float Tweener::Swing(float t, float swings, float elasticity) {
  swings = std::max(2.0f, std::round(swings));
  // Scaled so that the first swing, at its height, reaches the full amount.
  const float swing = std::sin(t * swings * kPi) * (1 - t) / (1 - 0.5f / swings);
  return swing < 0 ? swing * elasticity : swing;
}

std::function<Vec3(float)> Tweener::Jitter(float jolts) const {
  // At least two pieces, so that there is a point between the two ends, which stay zero.
  const int count = std::max(2, static_cast<int>(jolts));
  std::vector<Vec3> offsets(count + 1, Vec3(0));
  for (int i = 1; i < count; ++i) {
    // Alternating sides, so that it reads as a shake and not as a drift.
    const Vec3 side = Vec3(i % 2 ? 0.6f : -0.6f, 0, 0) + system.random().InsideSphere() * Vec3(0.4f, 1, 1);
    // Fades step by step: with a count of 4 the three jolts are scaled by 1, 0.75 and 0.5.
    offsets[i] = side * (1 - static_cast<float>(i - 1) / count);
  }
  return [offsets, count](float t) {
    // At t = 1 the index stays on the last piece, whose far end is zero, and `index + 1` stays
    // within the list.
    const int index = std::clamp(static_cast<int>(t * count), 0, count - 1);
    return glm::mix(offsets[index], offsets[index + 1], t * count - index);
  };
}

Tween& Tweener::Create(const Object& target, float seconds, Tween::Begin begin) {
  return system.Create(owner, target, seconds, std::move(begin));
}

}  // namespace bawl
