/*
 * Keeps the tweens in the order they were made, advances those that play and later frees the ones
 * that are over. Ended tweens stay in the list until Sweep, so the lookups skip them. Sweep must
 * not run during Update, which walks the list by index.
 */
#include "engine/tween/tween_system.h"

#include "engine/scene/guard.h"
#include "engine/time.h"

namespace bawl {

Tween& TweenSystem::Create(const Object& owner, const Object& target, float seconds, Tween::Begin begin) {
  return *tweens.emplace_back(std::make_unique<Tween>(owner, target, seconds, std::move(begin)));
}

std::vector<Ref<Tween>> TweenSystem::WithId(std::string_view id) const {
  std::vector<Ref<Tween>> found;
  for (const auto& tween : tweens) {
    if (tween->IsAlive() && tween->id == id) found.push_back(*tween);
  }
  return found;
}

std::vector<Ref<Tween>> TweenSystem::Driving(const Object& target) const {
  std::vector<Ref<Tween>> found;
  for (const auto& tween : tweens) {
    if (tween->IsAlive() && tween->target == target.life()) found.push_back(*tween);
  }
  return found;
}

void TweenSystem::Update(const Time& time) {
  // Tweens made by a callback during this pass wait for the next one.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // The reference stays good when a callback makes new tweens, because each tween has its own
    // allocation and only the pointers move.
    Tween& tween = *tweens[i];
    // Parts are moved by their sequence; advancing them here as well would run them twice.
    if (!tween.IsPlaying() || tween.sequence != Life()) continue;
    if (!Guarded("a tween", [&] { tween.Advance(tween.realTime ? time.RealDelta() : time.Delta()); })) tween.Kill();
  }
}

void TweenSystem::Sweep() {
  // Parts are kept past their own end, so it is the end of their sequence that frees them.
  std::erase_if(
      tweens, [](const auto& tween) { return !tween->IsAlive() || tween->IsOrphaned() || tween->sequence.HasEnded(); });
}

}  // namespace bawl
