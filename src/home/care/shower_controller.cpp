/*
 * Runs the bath from the doll's arrival at the bath point to its leaving. Touch events carry a ray
 * whose hit is kept in _hit; the sponge follows it, and rubbing the doll feeds two timers, one for
 * cleaning and one that readies the shower head. Tapping that head runs the rinse, which then
 * sends the doll away, and leaving the point starts the gift.
 */
#include "home/care/shower_controller.h"

#include "app/sound/sound_manager.h"
#include "core/components/outline_tween.h"
#include "core/util/tolvane_utils.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/tweener.h"
#include "home/care/care_reward.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_layer.h"
#include "home/doll/character_controller.h"
#include "home/walking/activity_point.h"
#include "home/walking/path_director.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

// Shared by the sponge's two tweens back to its holder, so that one Kill() ends both.
constexpr const char* kGoingHome = "GoHolder";
constexpr float kTimeToGoHome = 1;
constexpr float kRubbingPerStep = 0.2f;
constexpr float kRubbingBeforeRinse = 1;
constexpr float kRinseTime = 3;
constexpr float kRestAfterSong = 0.1f;

}  // namespace

void ShowerController::WhenWoken() {
  ActivateOutlines(false);
  _waterPs->emissionEnabled = _showerPs->emissionEnabled = false;
}

void ShowerController::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &ShowerController::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &ShowerController::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, [this] {
    if (_inShower) ResetSponge();
  });
  kBathPoint.Listen(*this, EventsManager::OnPlayEnterPoint, [this] { InitShower(); });
  kBathPoint.Listen(*this, EventsManager::OnPlayExitPoint, [this] { EndShower(); });
}

// The rinse stops this sound only at its end, which it may not reach once the component is
// inactive.
void ShowerController::WhenDeactivated() { SoundManager::instance->StopClip(SoundBank::shower); }

// Clears what the last bath left behind; without this the shower head would be ready at once and
// pipeWorking would keep the water from starting again.
void ShowerController::InitShower() {
  PlayVoice(SoundBank::voiceToShower);
  character->anim().JumpToShower();
  outlineSponge->node().SetActive(true);
  rubbedAmount = 0;
  _pipeReady = pipeWorking = false;
  _inShower = true;
  vfxBubbles->Play();
  BabyBathedEvent(visit::Baby()).Log();
  visit::NoteInteraction();
}

void ShowerController::EndShower() {
  BabyExitBathingEvent(visit::Baby()).Log();
  // A finger may still be holding it, and its lifting will not be heard any more.
  if (_inHand) ResetSponge();
  ActivateOutlines(false);
  character->anim().JumpToShower();
  _inShower = false;
  StartTask(ManageCoinGift());
}

Task<> ShowerController::ManageCoinGift() {
  co_await GiveCareReward(*this, "shower_reward_increase", TaskType::Shower);
  vfxBubbles->Stop();
}

void ShowerController::OnTouchDown(const Ray& ray) {
  // Outside a bath the ray is not even cast, and a touch that hits nothing changes no selection.
  if (!_inShower || !(_hit = engine().physics().Raycast(ray))) return;
  _selecting = _hit->node == sponge;
  if (_hit->node == shower && _pipeReady) OpenPipe();
}

// A sponge that is over anything takes two steps a frame; the bath's pace is tuned to that.
void ShowerController::OnTouch(const Ray& ray) {
  if (!_inShower) return;
  // The first hit after a press on the sponge picks it up, and later ones move it. As both calls
  // add to the timers, the 1 second of rubbing before the rinse takes about half a second on the
  // doll.
  if ((_hit = engine().physics().Raycast(ray))) _selecting ? GetSponge() : UpdateSponge();
  UpdateSponge();
}

void ShowerController::GetSponge() {
  _selecting = false;
  // The finger may have slid off since it went down, so the sponge is taken only if it is still
  // the thing hit.
  _inHand = _hit->node == sponge;
  // In the hand it would block the ray to the doll beneath it, so rays must pass through it until
  // ResetSponge() puts it back.
  TolvaneUtils::SetLayer(*sponge, Layer::IgnoreRaycast, true);
}

void ShowerController::UpdateSponge() {
  if (!_inHand) return;
  if (!_hit) return FloatingSpongeEffect();
  const bool onDoll = _hit->node->layer == kBabyLayer;
  character->anim().Showering(onDoll);
  if (!onDoll) return FloatingSpongeEffect();

  // A sponge caught on its way home would otherwise be pulled both to the holder and to the doll.
  Tweens().Kill(kGoingHome);
  Tweens().Move(*sponge, _hit->point, _smoothEffectTime).SetEase(Ease::InOutSine);
  Tweens().Rotate(*sponge, LookRotation(_hit->normal), _smoothEffectTime).SetEase(Ease::InOutSine);
  EnableFoam(true);
  Singing();
  if ((dirtyTimer += time().Delta()) > kRubbingPerStep) {
    // What goes over the step is dropped: with 0.03 seconds added each time, the seventh makes
    // 0.21, cleans once and starts again from 0.
    dirtyTimer = 0;
    character->GainDirty();
  }
  // The amount is not reset here, so PipeReady() is called again on each further rub and has to
  // bear that.
  if ((rubbedAmount += time().Delta()) > kRubbingBeforeRinse) PipeReady();
}

void ShowerController::FloatingSpongeEffect() {
  EnableFoam(false);
  // The pointer has no depth, so the sponge is held at a fixed distance from the camera.
  const Vec3 underFinger = mainCam->ScreenToWorldPoint({input().pointer().position, _spongeFloatingZDistance});
  Tweens().Move(*sponge, underFinger, _smoothEffectTime).SetEase(Ease::InOutSine);
}

void ShowerController::ResetSponge() {
  _inHand = false;
  EnableFoam(true);
  // Makes it hittable again, without which it could not be picked up a second time.
  TolvaneUtils::SetLayer(*sponge, Layer::Default, true);
  Tweens().Move(*sponge, spongeHolder->Position(), kTimeToGoHome).SetEase(Ease::InOutSine).SetId(kGoingHome);
  Tweens().Rotate(*sponge, spongeHolder->Rotation(), kTimeToGoHome).SetEase(Ease::InOutSine).SetId(kGoingHome);
  character->anim().Showering(false);
}

void ShowerController::Singing() {
  if (!singing) StartRoutine(DoSing());
}

Routine ShowerController::DoSing() {
  // The clip is fetched once, so the wait is measured on the same one that is played.
  const SoundClip song = SoundBank::voiceLaLaLa.GetClip();
  singing = true;
  PlaySound(song);
  co_await Seconds(SoundManager::instance->LengthOf(song) + kRestAfterSong);
  singing = false;
}

void ShowerController::PipeReady() {
  outlineSponge->node().SetActive(false);
  outlineShower->node().SetActive(true);
  // The exchange lets the voice speak only on the first call of a bath.
  if (!std::exchange(_pipeReady, true)) PlayVoice(SoundBank::voiceFaucet);
}

void ShowerController::OpenPipe() {
  // Further taps do nothing, as the flag stays set until the next InitShower().
  if (!std::exchange(pipeWorking, true)) StartRoutine(DoOpenPipe(kRinseTime));
}

Routine ShowerController::DoOpenPipe(float time) {
  EnableShower(true);
  co_await Seconds(time);
  EnableShower(false);
  // The child may have walked the doll away while the water ran; it must not be called back to the bathroom.
  if (std::exchange(_inShower, false))
    HomeDirector::instance->pathDirector->MoveTo(Structs::Zones::Bathroom, Structs::Activities::None);
}

void ShowerController::EnableShower(bool active) {
  showerEnabled = _waterPs->emissionEnabled = _showerPs->emissionEnabled = active;
  SoundManager& sound = *SoundManager::instance;
  // The cast gives both branches the type void, as the conditional needs.
  active ? static_cast<void>(sound.PlaySfx(SoundBank::shower, true, 1)) : sound.StopClip(SoundBank::shower);
}

void ShowerController::EnableFoam(bool active) {
  _spongeParticles->emissionEnabled = _spongeParticles2->emissionEnabled = active;
}

void ShowerController::ActivateOutlines(bool active) {
  outlineSponge->node().SetActive(active);
  outlineShower->node().SetActive(active);
}

}  // namespace bawl
