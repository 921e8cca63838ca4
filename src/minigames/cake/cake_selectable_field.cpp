/*
 * Fills one entry of the bar and answers a press on it. The press squashes the picture, plays a
 * sound and casts the template and scale that InitSetup stored, so InitSetup has to run first.
 */
#include "minigames/cake/cake_selectable_field.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_image.h"

namespace bawl {
namespace {

constexpr float kLeastScaleForNativeSize = 0.9f;
constexpr float kSquash = 0.8f;
constexpr float kSquashTime = 0.3f;

}  // namespace

void CakeSelectableField::InitSetup(int id, const std::string& sprite, std::string prefab, Vec3 scale) {
  _id = id;
  _prefab = std::move(prefab);
  _scale = scale;
  _img->SetSprite(sprite);
  // At scale 1 the picture takes its sprite's own size, while at 0.8 it keeps the size it had.
  if (scale.x > kLeastScaleForNativeSize && _img->sprite()) _img->rect().SetSize(_img->sprite()->size);
}

void CakeSelectableField::OnPointerDown(const PointerEvent&) {
  Tweens().Scale(_img->node().SetLocalScale(kSquash), 1, kSquashTime).SetEase(Ease::OutBack);
  PlaySound(SoundBank::grabObjectFood);
  EventsManager::CastCakeObjectScroll(_prefab, _scale);
}

}  // namespace bawl
