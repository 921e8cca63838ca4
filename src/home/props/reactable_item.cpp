/*
 * One touch sets off whichever of the optional reactions are present, then the sound, the
 * renderers and the report of play.
 */
#include "home/props/reactable_item.h"

#include "app/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_animation.h"
#include "home/directors/visit.h"

namespace bawl {

void ReactableItem::OnTouchThis() {
  if (animation) animation->Play(animation->StateName());
  if (animator) animator->SetTrigger("tap");
  if (tweenAnimation) tweenAnimation->Replay();
  if (vfx) vfx->Play();
  // Quick taps do not pile the sound up: while the clip still sounds, only the other reactions
  // start again.
  if (!SoundManager::instance->IsClipSounding(audio)) PlaySound(audio);
  for (const Ref<MeshRenderer>& renderer : renderers) {
    Color color = renderer->material().GetColor("_MainColor");
    // Only an alpha of exactly 1 turns to 0. A half-transparent 0.5 first becomes 1, and vanishes
    // on the next touch.
    color.a = color.a == 1 ? 0 : 1;
    renderer->material().SetColor("_MainColor", color);
  }
  visit::ReportPlay(node().name);
}

}  // namespace bawl
