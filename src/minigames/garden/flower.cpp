/*
 * Turns touches, water and box contacts into the life of one flower. A touch that hits the flower
 * selects it, further touches move it over the ground until it meets a box, and the release plants
 * it, leaves it or sends it back to lastPos. Blooming runs apart from this and raises the
 * manager's count. Each flower enters the manager's list as it starts, so the manager must have
 * woken before.
 */
#include "minigames/garden/flower.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/garden/flower_box.h"
#include "minigames/garden/garden_manager.h"
#include "minigames/garden/panel_garden_game.h"

namespace bawl {
namespace {

constexpr float kLongestIdleOffset = 2.85f;
constexpr float kForcedBloomSettle = 0.25f;
const std::string kBoxTag = "Box";

GardenManager& Garden() { return *GardenManager::instance; }

}  // namespace

void Flower::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &Flower::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &Flower::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &Flower::OnTouchUp);
  ListenWhileActive(collider->onTriggerEnter, &Flower::OnTriggerEnter);
  ListenWhileActive(collider->onTriggerExit, &Flower::OnTriggerExit);
}

void Flower::Setup() {
  Garden().flowers.emplace_back(*this);
  if (!isBeauty) RandomAnimTime();
}

// Gives the flower its own place in the animation, so that the bed does not move in step. A draw
// of 500 advances it by 2.85 * 500 / 1000 = 1.425.
void Flower::RandomAnimTime() {
  // Both ends may be drawn.
  anim->Advance(kLongestIdleOffset * random().Range(0, 1001) / 1000.0f);
}

void Flower::BecomeInBeautifulFlower(bool force) {
  // Water can reach the same flower again, and a second pass would count it twice.
  if (isBeauty) return;
  anim->SetBool("healthy", true);
  if (force) {
    anim->SetTrigger("force");
    Delay(kForcedBloomSettle, &Flower::RandomAnimTime);
  }
  renderer->SetSharedMaterials(Garden().GetColor(flowerColor)->flowerMats);
  isBeauty = true;
  Garden().SetCurrentFlowers(Garden().currentFlowers() + 1);
  PlaySound(SoundBank::flowerPop);
  if (Garden().ready) waterVfx.at(static_cast<size_t>(flowerColor))->Play();
  Garden().CheckAnalyticsFlowers();
  if (Garden().currentFlowers() >= Garden().totalFlowers()) Garden().CompleteGame();
}

void Flower::OnTouchDown(const Ray& ray) {
  if (saved) return;
  _hit = engine().physics().Raycast(ray);
  if (!_hit || _selected || block) return;
  // Every active flower hears the touch and casts the ray itself; only the one that was hit goes
  // on.
  if (_hit->node != &node()) return;
  lastPos = node().Position();
  _selected = true;
  plantVfx->Play();
}

void Flower::OnTouch(const Ray& ray) {
  // Once it touches a box the flower stops following the finger and waits there for the release.
  if (!_selected || saved || block || currentFlowerBox) return;
  if (const std::optional<Vec3> ground = Garden().GroundUnder(ray)) node().SetPosition(*ground);
}

void Flower::OnTriggerEnter(Collider& other) {
  if (other.node().tag == kBoxTag) currentFlowerBox = Garden().GetBoxBy(&other.node());
}

void Flower::OnTriggerExit(Collider& other) {
  if (other.node().tag == kBoxTag) currentFlowerBox = nullptr;
}

void Flower::OnTouchUp() {
  if (!_selected || saved) return;
  _selected = false;
  if (currentFlowerBox) {
    FlowerBox& box = *currentFlowerBox;
    if (flowerColor == box.flowerColor && isBeauty && box.amount() > 0) {
      box.SaveFlower(*this);
    } else {
      // Reached by a grey flower, a wrong colour, or a box that already has all it wants.
      box.NoticeWrongBox();
      ReturnToLastPos();
    }
  } else {
    PlaySound(SoundBank::flowerMove);
  }
  // SaveFlower sets saved at once, so a planted flower is not called back, however far in front
  // its box stands.
  if (!saved && node().Position().z <= Garden().zLimit) ReturnToLastPos();
}

void Flower::ReturnToLastPos() {
  plantVfx->Play();
  Tweens().Kill(node());
  // Without this, a press in mid-flight would make a point on the way the new lastPos.
  block = true;
  Tweens().Move(node(), lastPos, kReturnTime).OnComplete([this] {
    PlaySound(SoundBank::flowerMove);
    block = false;
  });
}

}  // namespace bawl
