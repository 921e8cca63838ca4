// Bath time. The child rubs the doll with the sponge, which makes it cleaner step by step; after a little of that the
// shower head can be tapped to rinse it, and the doll climbs out to a coin gift.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace bawl {

class Camera;
class CharacterController;
class OutlineTween;
class ParticleSystem;

class ShowerController : public Component {
 public:
  Ref<CharacterController> character;
  Ref<Camera> mainCam;
  Ref<Node> shower, sponge, spongeHolder;
  Ref<ParticleSystem> _spongeParticles, _spongeParticles2, _waterPs, _showerPs;
  float _smoothEffectTime = 0.3f;
  float _spongeFloatingZDistance = 1;
  Ref<OutlineTween> outlineSponge, outlineShower;
  bool showerEnabled = false;
  float rubbedAmount = 0;
  bool pipeWorking = false;  // The water has been started in this bath.
  Ref<ParticleSystem> vfxBubbles;

  void InitShower();
  void EndShower();
  void PipeReady();
  void OpenPipe();
  void Singing();
  void EnableShower(bool active);
  Routine DoOpenPipe(float time);

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenDeactivated() override;
  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void GetSponge();
  void UpdateSponge();
  void FloatingSpongeEffect();
  void ResetSponge();
  void EnableFoam(bool active);
  void ActivateOutlines(bool active);
  Routine DoSing();
  Task<> ManageCoinGift();

  std::optional<RaycastHit> _hit;
  bool _inHand = false;
  bool _pipeReady = false;
  bool _inShower = false;   // Touches are handled.
  bool _selecting = false;  // The finger went down on the sponge.
  float dirtyTimer = 0;
  bool singing = false;
};

}  // namespace bawl
