/*
 * Animates the material's outline width up and down without end, from activation until the tweens
 * with the shared id are killed.
 */
#include "core/components/outline_tween.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweener.h"

namespace bawl {
namespace {

constexpr const char* kTweenId = "OutlineEffect";

}  // namespace

void OutlineTween::StartAnimation(float value) {
  const auto setWidth = [material = meshRenderer->sharedMaterial()](float width) {
    material->SetFloat("_OutlineWidth", width);
  };
  setWidth(0);
  Kill(tweenAnim);  // It would be overruled from now on, and only pile up.
  // One run goes one way only, so a whole pulse takes twice _effectTime: 4 for the default 2.
  tweenAnim = Tweens()
                  .Run(0, value, _effectTime, setWidth)
                  .SetEase(_effectEase)
                  .SetLoops(Tween::kForever, Tween::Loop::Yoyo)
                  .SetId(kTweenId);
}

void OutlineTween::EndAnimation() { Tweens().Kill(kTweenId); }

}  // namespace bawl
