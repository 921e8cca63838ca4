// The hand tool: the sponge that wipes wounds, the brush that combs out fur clumps and the spray bottle. It flies to
// its holder, the child drags it onto the pet, where it glides over the fur, and it flies home when let go. It ends no
// phase itself: while held it is on the layer IgnoreRaycast, and the targets it touches answer to that.
#pragma once

#include "app/sound/held_sound.h"
#include "engine/tween/ease.h"
#include "minigames/vet/held_tool.h"

namespace bawl {

class Camera;
class ParticleSystem;

class Sponge : public HeldTool {
 public:
  Ref<Camera> cam;
  Ref<Node> brushHolder;
  Ref<ParticleSystem> vfx;  // Only on the spray.
  Ref<Node> fakeSponge;     // Stands in its place before it flies to the holder.
  float _smoothEffectTime = 0.3f;
  float _spongeFloatingZDistance = 1;
  float _appearTime = 1;
  Ease _appearEase = Ease::OutBack;
  bool lookAtMesh = false;
  bool isSpray = false;
  LayerMask layerMask = 0;
  SoundClip clipToPlay;

 private:
  void WhenActivated() override;
  void WhenDeactivated() override;
  void WhenStarted() override;
  Routine DoAppear();
  Routine DoSpraySound();

  bool Ready() const override { return _enabled; }
  LayerMask RayMask() const override { return layerMask; }
  Take Grab(const RaycastHit& hit) override;
  void Follow() override;
  void LetGo() override;
  void Float();
  void StartSpraying();
  void StopSpraying();

  bool _enabled = false;
  Vec3 _initPos{0}, _initRot{0};
  Ref<Job> sprayCoroutine;
  // Its contact sound: asked for in every frame over the pet, it holds one channel.
  HeldSound contact;
};

}  // namespace bawl
