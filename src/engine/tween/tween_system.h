// Owns every tween and moves them oldest first, so that where several drive one property the newest wins.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "engine/tween/tween.h"

namespace bawl {

class Time;

class TweenSystem {
 public:
  explicit TweenSystem(Random& random) : chance(random) {}

  Tween& Create(const Object& owner, const Object& target, float seconds, Tween::Begin begin);
  std::vector<Ref<Tween>> WithId(std::string_view id) const;
  std::vector<Ref<Tween>> Driving(const Object& target) const;
  Random& random() const { return chance; }

  void Update(const Time& time);
  // Frees the tweens that are over.
  void Sweep();

 private:
  Random& chance;
  std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace bawl
