#include "minigames/jewels/jewell.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"

namespace bawl {
namespace {

constexpr float kHomeTime = 0.25f;
constexpr float kSettleTime = 0.5f;
constexpr float kSettleDepth = 0.01f;
// The flight home is a single flash: the gem goes straight back and stays there. More would read as a flicker.
constexpr float kHomeFlashes = 1;

}  // namespace

void Jewell::Setup() {
  initPos = node().Position();
  if (!sphereCollider) sphereCollider = node().Get<Collider>();
  sphereCollider->SetEnabled(true);
  finished = false;
}

void Jewell::EnterContainer(Vec3 pos) {
  sphereCollider->SetEnabled(false);
  finished = true;
  Tweens().Move(node(), pos - kUp * kSettleDepth, kSettleTime).SetEase(Ease::InBack);
}

void Jewell::ResetPosition() { Tweens().Move(node(), initPos, kHomeTime).SetEase(Ease::InOutFlash, kHomeFlashes); }

void Jewell::PlayVFX(bool state) {
  if (!outlineVFX) return;
  if (state) {
    outlineVFX->node().SetActive(true);
    outlineVFX->Play();
  } else {
    outlineVFX->Stop();
    outlineVFX->Clear();
  }
}

}  // namespace bawl
