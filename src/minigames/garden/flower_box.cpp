#include "minigames/garden/flower_box.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/label.h"
#include "minigames/garden/flower.h"
#include "minigames/garden/garden_manager.h"
#include "minigames/onlooker.h"

namespace bawl {
namespace {

constexpr float kShakeTime = 0.5f;
constexpr float kShakeStrength = 0.1f;
// Jolts a second, ever smaller.
constexpr int kShakeVibrato = 10;

}  // namespace

void FlowerBox::Setup(int num) {
  renderer->SetSharedMaterial(GardenManager::instance->GetColor(flowerColor)->boxMat);
  SetAmount(num);
}

void FlowerBox::SetAmount(int value) {
  _amount = value;
  numLabel->SetPlainText(std::to_string(value));
  circle->SetActive(value > 0);
  if (value > 0) return;
  numLabel->SetPlainText("");
  GardenManager& manager = *GardenManager::instance;
  manager.CheckAnalyticsBoxes();
  if (fullVFX) fullVFX->Play();
  if (!manager.CheckEndPhase()) {
    // A full box is a success of its own, which the host claps at.
    if (manager.host) manager.host->Clap();
    return;
  }
  // The round is done: the host claps, the boxes sparkle, and they change a second later.
  EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
  if (manager.currentPhase == 0) PlaySound(SoundBank::GetRandomNiceClip());
  manager.InitNextPhase(1);
}

void FlowerBox::SaveFlower(Flower& flower) {
  flower.saved = true;
  // Planted, it must not stand between the finger and the flowers behind the box.
  flower.collider->SetEnabled(false);
  const size_t index = flowers.size();
  SetAmount(_amount - 1);
  flowers.emplace_back(flower);

  Node& point = *points.at(index);
  Node& planted = flower.node();
  flower.Tweens().Kill(planted);
  flower.Tweens().Rotate(planted, point.Rotation(), kPlantTime);
  // The drop points may be smaller than the bed's flowers, so that a full box does not hide the bed.
  flower.Tweens().Scale(planted, point.Scale(), kPlantTime);
  flower.Tweens().Move(planted, point.Position(), kPlantTime).OnComplete([&flower, point = Ref(point)] {
    if (!point) return;
    flower.node().SetParent(*point);
    flower.node().SetLocalPosition({}).SetLocalRotation(kNoRotation);
    flower.successVFX->Play();
  });
}

void FlowerBox::NoticeWrongBox() {
  wrongBoxVFX->Play();
  // A shake ends where it began, so one that is cut short must first be put back.
  Tweens().Kill(node(), true);
  Tweens().Shake(LocalPositionOf(node()), Vec3(kShakeStrength), kShakeTime, kShakeVibrato);
}

}  // namespace bawl
