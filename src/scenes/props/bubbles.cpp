/*
 * Assembles one soap bubble as a hidden model and gives it to a spawner as its template. The model
 * hangs beneath the spawner's spot and carries the diameter as its own scale, apart from any scale
 * later set on the spot.
 */
#include "scenes/props/bubbles.h"

#include "app/world/bubble_spawner.h"
#include "core/components/billboard.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"

namespace bawl {
namespace {

// Wider than the picture, since small fingers are not exact and bubbles move.
constexpr float kTouchRadius = 0.62f;

void SoapBubble(Node& node) {
  auto& picture = node.Add<SpriteRenderer>();
  // The picture starts fully transparent, and Bubble holds the renderer through which it can be
  // made visible.
  picture.color.a = 0;
  if (const SpritePtr sprite = picture.resources().Load<Sprite>("soap_bubble")) {
    picture.texture = sprite->texture;
    picture.uv = sprite->uv;
  }
  node.Add<Collider>(SphereShape{.radius = kTouchRadius});

  auto& bubble = node.Add<Bubble>();
  bubble.spriteRenderer = picture;
  bubble.billboard = node.Add<Billboard>();
  bubble.billboard->working = true;
}

}  // namespace

Node& AddBubbleSpawner(Node& parent, Vec3 position, float diameter) {
  Node& spot = parent.AddChild("Bubbles", position);
  // The holder is switched off before the model is assembled, so that the model is never live in
  // the scene.
  Node& model = spot.AddChild("Template").SetActive(false).Assemble("Bubble", SoapBubble).SetActive(false);
  spot.Add<BubbleSpawner>().bubbleTemplate = model.SetLocalScale(diameter).Require<Bubble>();
  return spot;
}

}  // namespace bawl
