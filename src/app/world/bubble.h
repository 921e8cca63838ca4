// A soap bubble: it swells, sways, and pops when its time is up or the child taps it. Its spawner then takes it back.
#pragma once

#include "core/pool/pool.h"
#include "engine/tween/property.h"

namespace bawl {

class Billboard;
class SpriteRenderer;

class Bubble : public TolvanePool::PooledComponent<Bubble> {
 public:
  enum class State { Birth, Floating, Exploted };

  Ref<Billboard> billboard;
  Ref<SpriteRenderer> spriteRenderer;
  State state = State::Birth;

  void Setup(float lifetime);
  void DisableObject() { node().SetActive(false); }

 private:
  void WhenActivated() override;
  void WhenDeactivated() override { ReleaseMenu(); }
  void OnUpdate();
  void FloatEffect();
  void Sway(Axis axis);
  void ExplodeAfterTime() { StartRoutine(Explode()); }
  Routine Explode();
  void ReleaseMenu();
  Property<float> Opacity() const;
  std::string FloatingId() const;

  Vec3 _initScale{1};
  bool blocksMenu = false;
};

}  // namespace bawl
