// The three tools that end their phase by a drag of the finger: the syringe, whose plunger is pushed once it is set
// in place on the pet; the band-aid, peeled along its path and stuck on; and the bandage, which unrolls while the
// finger moves.
#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "minigames/vet/held_tool.h"

namespace bawl {

class Animator;
class Camera;
class Collider;
class MeshRenderer;

class Injection : public HeldTool {
 public:
  Ref<Collider> _embolo;  // The plunger; off until the syringe is in place.
  Ref<Node> _holder;
  Ref<Camera> _cam;
  LayerMask _mask2Include = 0;
  Ref<Node> _maxOut, _maxIn;
  Ref<Collider> _decal;  // The target on the pet, with a Decal that announces the contact.
  Layer animalLayer{};
  Layer restLayer{};
  // 1 is out; the phase ends when it is pushed below 0.
  float _lerpTime = 1;

  bool IsDone() const { return _flag; }
  int Stage() const { return _internalFase; }

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  bool Ready() const override { return _grabable; }
  LayerMask RayMask() const override { return _mask2Include; }
  Take Grab(const RaycastHit& hit) override;
  void Follow() override;
  void LetGo() override;
  void AutoHit(Node& decal, bool destroy, bool nextFase);
  void PlacePlunger();

  Ref<Collider> _movingObject;
  int _internalFase = 0;
  Vec3 _initPos{0};
  bool _grabable = false;
  bool _flag = false;
  bool _boingSFX = false;
};

class BandAid : public Component {
 public:
  Ref<Animator> anim;  // Its state "Plastrin" peels the strip, driven by the finger.
  Ref<Node> init, final;
  Ref<Node> _bone2Attach;
  Ref<Camera> _cam;
  LayerMask _mask2Include = 0;
  float _lerpTime = 0;

  bool IsDone() const { return _flag; }

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void End();
  void ShowProgress();

  Ref<Node> _selected;
  Vec3 _initPos{0};
  float _distance = 0;
  bool _flag = false;
};

class Bandages : public Component {
 public:
  Ref<MeshRenderer> band;  // Its "_CutOff" shows how far it has unrolled.
  // The roll of gauze, shown while the bandage is wound, and the points along the band where it travels.
  Ref<Node> roll;
  std::vector<Ref<Node>> path;
  float duration = 2;  // Seconds of finger movement.
  float currentTime = 0;
  float _rotation = 0;

  // Unrolls by a frame of movement when the finger has moved.
  void VendaUpdate(float delta);

 private:
  void WhenActivated() override;
  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void OnTouchUp();
  void ShowProgress();

  Vec2 lastPos{0};
};

}  // namespace bawl
