// Makes tweens on behalf of one owner:
//
//   Tweens().Scale(bubble, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Float(); });
//   Tweens().Punch(ScaleOf(coin), Vec3(0.2f), 0.4f);
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/tween/property.h"
#include "engine/tween/tween.h"

namespace bawl {

class TweenSystem;

class Tweener {
 public:
  Tweener(TweenSystem& system, const Object& owner) : system(system), owner(owner) {}

  template <class Value>
  Tween& To(Property<Value> property, std::type_identity_t<Value> end, float seconds) {
    return Drive(std::move(property), seconds, [end](Value start, float t) { return Blend(start, end, t); });
  }
  template <class Value>
  Tween& By(Property<Value> property, std::type_identity_t<Value> change, float seconds) {
    return Drive(std::move(property), seconds, [change](Value start, float t) { return start + change * t; });
  }
  // Hands `set` a number that runs from `start` to `end`.
  Tween& Run(float start, float end, float seconds, std::function<void(float)> set);

  Tween& Move(Node& node, Vec3 end, float seconds) { return To(PositionOf(node), end, seconds); }
  Tween& MoveLocal(Node& node, Vec3 end, float seconds) { return To(LocalPositionOf(node), end, seconds); }
  Tween& Rotate(Node& node, Quat end, float seconds) { return To(RotationOf(node), end, seconds); }
  Tween& RotateLocal(Node& node, Quat end, float seconds) { return To(LocalRotationOf(node), end, seconds); }
  Tween& Scale(Node& node, Vec3 end, float seconds) { return To(ScaleOf(node), end, seconds); }
  Tween& Scale(Node& node, float end, float seconds) { return Scale(node, Vec3(end), seconds); }

  // Swings out by `amount` and settles back. `vibrations` is swings a second; `elasticity` how far the back swings go.
  template <class Value>
  Tween& Punch(Property<Value> property, std::type_identity_t<Value> amount, float seconds, int vibrations = 10,
               float elasticity = 1) {
    const auto value = [=](Value start, float t) {
      return start + amount * Swing(t, vibrations * seconds, elasticity);
    };
    return Drive(std::move(property), seconds, value).SetEase(Ease::Linear);
  }
  // Jitters within `strength` on each axis, ever less, and ends where it began.
  template <class Vector>
  Tween& Shake(Property<Vector> property, std::type_identity_t<Vector> strength, float seconds, int vibrations = 10) {
    const auto value = [strength, jitter = Jitter(vibrations * seconds)](Vector start, float t) {
      return start + strength * Vector(jitter(t));
    };
    return Drive(std::move(property), seconds, value).SetEase(Ease::Linear);
  }
  // Goes to `end` in hops of that height.
  template <class Vector>
  Tween& Jump(Property<Vector> property, std::type_identity_t<Vector> end, float height, int hops, float seconds) {
    const auto value = [=](Vector start, float t) {
      Vector point = Blend(start, end, t);
      const float hop = glm::fract(t * hops);
      point.y += 4 * height * hop * (1 - hop);
      return point;
    };
    return Drive(std::move(property), seconds, value).SetEase(Ease::Linear);
  }
  // Follows a smooth curve from where it is through the waypoints.
  Tween& Path(Property<Vec3> property, std::vector<Vec3> waypoints, float seconds);
  // An empty sequence; see Tween::Append.
  Tween& Sequence();

  // These reach every tween, whoever owns it. With `complete` a tween first jumps to its end.
  void Kill(std::string_view id, bool complete = false);
  void Kill(const Object& target, bool complete = false);
  bool IsTweening(std::string_view id) const;
  bool IsTweening(const Object& target) const;

  // The general form: `value(start, progress)` is what the property is set to.
  template <class Value, class Function>
  Tween& Drive(Property<Value> property, float seconds, Function value) {
    return Create(property.target, seconds, [property, value]() -> Tween::Pose {
      return [set = property.set, start = property.get(), value](float t) { set(value(start, t)); };
    });
  }

 private:
  template <class Value>
  static Value Blend(Value start, Value end, float t) {
    return t == 1 ? end : start + (end - start) * t;
  }
  static Quat Blend(Quat start, Quat end, float t) { return glm::slerp(start, end, t); }
  static float Swing(float t, float swings, float elasticity);
  std::function<Vec3(float)> Jitter(float jolts) const;
  Tween& Create(const Object& target, float seconds, Tween::Begin begin);

  TweenSystem& system;
  const Object& owner;
};

}  // namespace bawl
