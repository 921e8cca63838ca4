/*
 * Runs one pull of a mask or sticker picture from Setup until it goes back to MakeUpManager, after
 * which the same object can be set up again. Setup places it at the pointer and starts the move,
 * growth and fade; OnUpdate then aims the move at the pointer plus a margin. When the finger
 * lifts, a ray against the face layers decides between Drop, which announces a mask, and a plain
 * release.
 */
#include "minigames/makeup/make_up_dragged_prop.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "home/directors/game_director.h"
#include "minigames/makeup/make_up_manager.h"
#include "minigames/makeup/panel_make_up_game.h"

namespace bawl {
namespace {

const Vec3 kStickerMargin{-1.25f, -0.8f, 0};
const Vec3 kMaskMargin{-6.4f, -2.8f, 0};
constexpr float kFollowTime = 0.35f;
constexpr float kGrowTime = 1;
constexpr float kStickerScale = 0.7f, kMaskScale = 2.6f;
constexpr float kFadeTime = 0.1f;
// Compared with a squared length, so it stands for a move of 0.00001 units.
constexpr float kLeastMove = 1e-10f;

MakeUpManager& Manager() { return *MakeUpManager::instance; }

}  // namespace

void MakeUpDraggedProp::WhenActivated() { ListenWhileActive(EventsManager::OnUpdate, &MakeUpDraggedProp::OnUpdate); }

Vec3 MakeUpDraggedProp::mousePosition() const { return Vec3(input().pointer().position, 0); }

void MakeUpDraggedProp::Setup(const Node&, SpritePtr spr, Vec2 size, bool draggable, int id) {
  _id = id;
  _img->SetSprite(std::move(spr));
  _draggable = draggable;
  rectTransform->SetSizeDelta(size);
  _margin = draggable ? kStickerMargin : kMaskMargin;
  // A sticker is announced as soon as it is pulled out, a mask only in Drop, once it has been let
  // go over the face.
  if (draggable) EventsManager::CastMakeUpInstance(true, id);

  Tweener tweens = Tweens();
  // Clears what an earlier use may have left running on this node; it has to come before the new
  // tweens, or it would kill them too.
  tweens.Kill(node());
  node().SetPosition(mousePosition());
  // With the pointer at (400, 300) a mask is aimed at (393.6, 297.2).
  _targetLastPos = mousePosition() + _margin;
  // Kept apart from the growth and the fade, so that following can restart the move without
  // cutting those short.
  _tween = tweens.Move(node(), _targetLastPos, kFollowTime);
  _following = true;
  node().SetParent(Manager().panelMakeUp->canvasParent->node());
  node().SetLocalScale(0);
  tweens.Scale(node(), draggable ? kStickerScale : kMaskScale, kGrowTime).SetEase(Ease::OutElastic);
  _img->color = Color(1, 1, 1, 0);
  tweens.To(AlphaOf(*_img), 1, kFadeTime).SetEase(Ease::InOutSine);
}

void MakeUpDraggedProp::OnUpdate() {
  if (!_following) return;
  const Pointer& pointer = input().pointer();
  if (pointer.wentUp) {
    const Ref<Camera>& cam = Manager().cam;
    if (!cam) return;
    const bool overFace =
        GameDirector::instance->PointerReachesWorld() &&
        engine().physics().Raycast(cam->ScreenPointToRay(pointer.position), kInfinity, Manager().faceLayers);
    // Only her face takes paint: a mask let go over her clothes or the tent is not laid on.
    if (overFace) return Drop();
    _following = false;
    Kill(_tween);
    return Manager().Release(*this);
  }
  const Vec3 target = mousePosition() + _margin;
  const Vec3 moved = target - _targetLastPos;
  // While the finger rests, the running tween is left to finish instead of being started over each
  // time.
  if (glm::dot(moved, moved) < kLeastMove) return;
  // Aimed afresh from where it is, so it keeps easing after a finger that goes on moving.
  Kill(_tween);
  _tween = Tweens().Move(node(), target, kFollowTime);
  _targetLastPos = target;
}

void MakeUpDraggedProp::Drop() {
  // Makes OnUpdate return at once until the next Setup.
  _following = false;
  Kill(_tween);
  if (!_draggable) EventsManager::CastMakeUpInstance(false, _id);
  Manager().Release(*this);
}

}  // namespace bawl
