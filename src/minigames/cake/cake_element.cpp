/*
 * Gives a piece its look when it starts and lets it answer the cake game's events while it is
 * active. Selected and ReturnInitPos hear of every object, so each first checks that its own node
 * is meant; together they remember where the piece was picked up and fly it back there. Animation
 * is called by CakeManager once the piece has reached the bowl.
 */
#include "minigames/cake/cake_element.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"

namespace bawl {
namespace {

using Type = Structs::CakeElementTypes;

constexpr float kTimeToFlyHome = 1;
constexpr float kLargestVariation = 1.5f;
constexpr float kRingSlack = 1.01f;

}  // namespace

void CakeElement::WhenActivated() {
  ListenWhileActive(EventsManager::OnChangeCakeCollisions, &CakeElement::ChangeCakeCollisions);
  ListenWhileActive(EventsManager::OnMouseUp, &CakeElement::ReturnInitPos);
  ListenWhileActive(EventsManager::OnSelected, &CakeElement::Selected);
  ListenWhileActive(EventsManager::OnBlowTorches, &CakeElement::BlowTorches);
}

void CakeElement::WhenStarted() {
  if (type == Type::Color) {
    if (auto* picture = node().GetBelow<SpriteRenderer>()) picture->color = color;
  } else if (type == Type::PointDecorations && node().ChildCount() > 0) {
    // Only the child varies, so the scale of the piece's own node stays as it was.
    Vary(node().Child(0));
  } else if (type == Type::CylindricalDecorations) {
    node().SetLocalScale(node().LocalScale() * kRingSlack);
  }

  if (!swapMats || !renderer) return;
  MaterialList materials = renderer->sharedMaterials();
  // Each slot picks for itself, so two may get the same material. The list is a copy and takes
  // effect only when it is set back.
  for (auto& material : materials) material = random().Pick(randomMaterials);
  renderer->SetSharedMaterials(std::move(materials));
}

void CakeElement::Vary(Node& body) {
  if (randRotation) body.SetLocalEuler({0, 0, random().Range(0.0f, 360.0f)});
  // The x scale stands for all axes, so the body is expected to be scaled evenly: 0.4 becomes
  // something from 0.4 to 0.6.
  body.SetLocalScale(body.LocalScale().x * random().Range(1.0f, kLargestVariation));
}

void CakeElement::Show() { node().SetActive(true); }

void CakeElement::Hide() { node().SetActive(false); }

void CakeElement::SwichColliderState(bool enable) {
  if (type == Type::Vela) {
    for (const Ref<Collider>& child : childColliders) child->SetEnabled(enable);
  } else if (collider) {
    collider->SetEnabled(enable);
  }
}

void CakeElement::ChangeCakeCollisions(bool makeFinalTrue) {
  for (const Ref<Collider>& initial : initColliders) initial->SetEnabled(!makeFinalTrue);
  for (const Ref<Collider>& final : finalColliders) final->SetEnabled(makeFinalTrue);
}

void CakeElement::Animation() {
  collider->SetEnabled(false);
  if (!animatedGameObject) return;
  // When one node serves as both, its animator is just switched on; the swap below would end by
  // hiding it.
  if (animatedGameObject == staticGameObject) return animatedGameObject->Require<Animator>().SetEnabled(true);

  // What is left behind moves under the bowl's parent, because CakeManager destroys the piece's
  // node after its animation.
  if (otherAppearGameObject) otherAppearGameObject->SetActive(true).SetParent(*bowlParentTransform);
  animatedGameObject->SetActive(true);
  if (type == Type::Eggs) PlaySound(SoundBank::eggCrack);
  staticGameObject->SetActive(false);
}

void CakeElement::Selected(Node& object) {
  if (&object == &node() && !isInAnimation) initialPos = node().Position();
}

void CakeElement::ReturnInitPos(Node& object) {
  // A piece on its way into the bowl or already placed must not be pulled back by the finger's
  // release.
  if (&object != &node() || isInAnimation || isPlaced) return;
  Tweens().Move(node(), initialPos, kTimeToFlyHome).SetEase(Ease::InOutSine);
}

void CakeElement::BlowTorches() {
  for (const Ref<ParticleSystem>& flame : vfxCandles) flame->node().SetActive(false);
}

}  // namespace bawl
