// A prop that answers a touch with whichever reactions it was given.
#pragma once

#include <vector>

#include "app/sound/sound_clip.h"
#include "home/props/interactable.h"

namespace bawl {

class Animator;
class MeshRenderer;
class ParticleSystem;
class TweenAnimation;

class ReactableItem : public Interactable {
 public:
  Ref<Animator> animation;  // Its present clip starts over.
  Ref<Animator> animator;   // Gets the trigger "tap".
  Ref<TweenAnimation> tweenAnimation;
  Ref<ParticleSystem> vfx;
  SoundClip audio;
  std::vector<Ref<MeshRenderer>> renderers;  // They vanish and come back by turns.

  void OnTouchThis() override;
};

}  // namespace bawl
