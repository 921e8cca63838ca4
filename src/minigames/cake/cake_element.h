// A piece: anything of the cake game that a finger can move, from an egg to the candle. CakeManager moves it; the piece
// itself only knows its parts, its look and its way home.
#pragma once

#include <memory>
#include <string>

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Collider;
class Material;
class MeshRenderer;
class ParticleSystem;

class CakeElement : public Component {
 public:
  Structs::CakeElementTypes type{};
  Vec3 initialPos{0};
  bool isInAnimation = false;  // It is on its way into the bowl.
  bool isPlaced = false;
  bool isMovable = true;

  // What the finger moves. A piece that moves itself flies home when let go; one that moves a child stays put.
  Ref<Node> movableGameObject;
  Ref<Collider> collider;  // Optional.
  // A candle switches these instead.
  std::vector<Ref<Collider>> childColliders;
  // The second set stands in for the first while the toppings go on.
  std::vector<Ref<Collider>> initColliders, finalColliders;

  // Of a floor: the surfaces that a colour paints, the place of the candle, and the name of its outline.
  std::vector<Ref<MeshRenderer>> meshRenderers;
  Ref<Node> topPoint;
  std::string outline;
  // Of a colour.
  Color color{1};
  // Of a candle.
  std::vector<Ref<ParticleSystem>> vfxCandles;

  // Of an egg or an ingredient: how it looks before and while it is used up, and what it leaves in the bowl.
  float animTime = 1;
  Ref<Node> staticGameObject, animatedGameObject, otherAppearGameObject, bowlParentTransform;

  // Chance in its look.
  bool randRotation = false;
  bool swapMats = false;
  Ref<MeshRenderer> renderer;
  std::vector<std::shared_ptr<Material>> randomMaterials;

  void Show();
  void Hide();
  void SwichColliderState(bool enable);
  void ChangeCakeCollisions(bool makeFinalTrue);
  // Plays its part in the bowl.
  void Animation();

  void Selected(Node& object);
  void ReturnInitPos(Node& object);
  void BlowTorches();

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void Vary(Node& body);
};

}  // namespace bawl
