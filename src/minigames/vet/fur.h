// Harrup's treatment: fur clumps scattered over him, brushed away one by one; the fleas that some leave behind,
// tapped until they spin off; and the itchy spots hidden under others, which show up later to be sprayed.
#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "minigames/vet/wounds.h"

namespace bawl {

class Camera;
class Collider;
class MeshRenderer;

class ImportantZone : public Component {
 public:
  Ref<MeshRenderer> sprite;

 private:
  void WhenStarted() override;
};

class FuurObject : public Component {
 public:
  static inline TargetCount count;

  Ref<Node> _furSphereTransform;  // The fur ball: hidden until shown, gone once brushed.
  Ref<Node> freeFuur;             // Loose fur that flies off as it is brushed.
  Ref<Node> cleanZone;
  Ref<Node> fleaPrefab;
  Ref<Node> sprayZonePrefab;
  Ref<Collider> trigger;
  bool hasFlea = false;
  bool hasImportanZone = false;
  // The whole clump shrinks away after brushing. Such a clump carries neither flea nor zone.
  bool fastDestroy = false;
  Vec3 _initScaleFur{1};
  Ref<ImportantZone> importantZone;

  bool IsBrushed() const { return brushed; }

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenDestroyed() override;
  void ShowFur();
  void OnContact(Collider& other);

  bool brushed = false;
  bool counted = false;
};

class Flea : public Component {
 public:
  static inline TargetCount count;
  static inline std::vector<Ref<Flea>> plague;

  // Taps it survives; the next one kills it.
  int _tap2Death = 1;
  float _deathEffectTime = 0.3f;
  Ref<Node> _deathPrefab;
  Ref<Node> _fleaTransform;
  Vec3 _initRot{0};
  bool alive = false;

  static Flea* IsFlea(const Node* object);
  void ReciveDamage();

 private:
  void WhenWoken() override;
  void WhenDestroyed() override;
  Routine DoWobble();
  bool done = false;
};

class TapAndDestroy : public Component {
 public:
  LayerMask _maskToTap = 0;
  Ref<Camera> cam;

 private:
  void WhenActivated() override;
  void OnTouchDown(const Ray& ray);
  Ray _ray;
  std::optional<RaycastHit> _hit;
};

// Scatters fur clumps over the pet by a grid of rays from a camera, and draws which of them hide a flea or a spot.
class ObjectRandPosGenerator : public Component {
 public:
  int NumberOfRayXrow = 5;
  int numberOfPlates = 0;
  bool hasSubObjects = true;
  bool hasSubObjects2 = true;
  int _percetageOfSubobject = 30;
  int _percetageOfSubobject2 = 30;
  Vec2 rectSize{1, 1};  // The grid's width and height.
  LayerMask layerMask = 0;
  LayerMask hides = 0;  // What lies over the fur and keeps clumps off it: the face.
  Ref<Collider> cover;  // The face's, felt only while the clumps are scattered, so that it never stands before a flea.
  bool _randomPositions = true;
  int _randomProbability = 50;
  Ref<Node> cam;  // The origin and direction of the rays.
  Ref<Node>
      seenFrom;  // Where the child looks from, towards the middle of the close-up: a clump must be in sight of it too.
  // How far from that middle a clump may lie, as tangents of the angles across and up: well inside the close-up at
  // every screen shape, where a finger's strokes over the pet pass.
  Vec2 reach{0.16f, 0.2f};
  // The least cosine between the fur's normal and the way back to the eye: fur seen edge on cannot be reached.
  float facing = 0.4f;
  float lowest = 0.015f;  // Height above the table: lower down, the tools meet the table before the fur.
  // How far his outline must lie on either side of a clump, across and up, as the child sees him. A tool dragged
  // across him trails the finger, and leaves the fur as soon as the finger does: near the outline it never settles.
  float inside = 0.01f;
  Ref<Node> Prefab;
  Layer animalLayer{};

  // The scattering run.
  void Activate();
  // Draws the flea and spot flags of the existing clumps again.
  void RegenerateSubObjectRandom();
  // Gives a flea and a spot to clumps that stay, when the draw gave none: without, the fleas and the spray would
  // have nothing to do.
  void EnsureEveryKind();

 private:
  std::vector<FuurObject*> Clumps() const;
  bool InSight(Vec3 point) const;
  bool InReach(const RaycastHit& hit) const;
};

}  // namespace bawl
