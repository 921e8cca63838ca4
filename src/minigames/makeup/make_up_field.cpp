/*
 * Turns a press on a cell of the bar into a pulled-out mask or sticker. The press squashes the
 * cell and records the finger's x; OnUpdate then watches the sideways travel, and past kPullOut it
 * takes a prop from MakeUpManager and hands it this cell's sprite, size and id. Lifting the finger
 * or pulling the prop out springs the cell back and ends the press.
 */
#include "minigames/makeup/make_up_field.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "minigames/makeup/make_up_manager.h"

namespace bawl {
namespace {

constexpr float kSquash = 0.8f;
constexpr float kSquashTime = 0.15f;
constexpr float kSpringBackTime = 1;
constexpr float kStickerShare = 0.8f;

}  // namespace

void MakeUpField::Setup(int id, bool draggable, SpritePtr texture, Ref<ScrollView> scrollRect) {
  _id = id;
  _draggable = draggable;
  _spr = std::move(texture);
  _scrollRect = std::move(scrollRect);
  img->SetSprite(_spr);
  face->SetActive(!draggable);
  // A sticker sits in its cell at its own size, a little inside the edge.
  if (draggable) img->rect().Place(At({0, 0}, rectTransform->size() * kStickerShare));
}

void MakeUpField::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &MakeUpField::OnUpdate); }

void MakeUpField::OnPointerDown(const PointerEvent& event) {
  Tweener tweens = Tweens();
  // Stops the spring-back of an earlier press, which runs for a second and would fight the squash.
  tweens.Kill(node());
  _pressed = true;
  _initXPos = event.position.x;
  tweens.Scale(node(), kSquash, kSquashTime).SetEase(Ease::OutQuart);
  PlaySound(SoundBank::click);
}

void MakeUpField::OnUpdate() {
  if (!_pressed) return;
  const Pointer& pointer = input().pointer();
  if (pointer.wentUp) OnPointerUp();
  // Travel to either side counts, while up and down movement is ignored.
  if (std::abs(_initXPos - pointer.position.x) > kPullOut) {
    SpawnDraggableProp();
    StartRoutine(PauseScroll());
  }
}

void MakeUpField::OnPointerUp() {
  _pressed = false;
  Tweener tweens = Tweens();
  tweens.Kill(node());
  tweens.Scale(node(), 1, kSpringBackTime).SetEase(Ease::OutElastic);
}

void MakeUpField::SpawnDraggableProp() {
  // Ends the press first, so that one press yields at most one prop, even when Take has none to
  // give.
  OnPointerUp();
  _pressed = false;
  MakeUpDraggedProp* prop = MakeUpManager::instance->Take();
  if (!prop) return;
  PlaySound(SoundBank::boing);
  prop->Setup(node(), _spr, rectTransform->size(), _draggable, _id);
}

Routine MakeUpField::PauseScroll() {
  _scrollRect->SetEnabled(false);
  // The scroll view is off only for the rest of this frame.
  co_await EndOfFrame();
  _scrollRect->SetEnabled(true);
}

}  // namespace bawl
