/*
 * Starts the pet's plays from touches and runs them as timed routines. OnTouchDown compares the
 * node that was hit with the pet, speaker, feeder and ball; BeginPlay raises the flag of a dance,
 * meal or throw, and the end of its routine lowers it. The routines do not wait on the tweens
 * themselves but for the same number of seconds, so a tween's time and the wait after it must
 * change together. A fetch has two halves: ThrowBall starts the ball's path, and the path's
 * onComplete starts the pet.
 */
#include "home/pets/pet_controller.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/visit.h"
#include "home/pets/pet_anim_handler.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

constexpr const char* kGoingHome = "PetMoving";
constexpr float kTurnTime = 0.25f;
constexpr float kTimeToFeeder = 3;
constexpr float kEatingTime = 1.5f;
constexpr float kTimeToSwallow = 0.75f;
constexpr float kTimeToCarryBall = 0.15f;
constexpr float kTimeToSitDown = 0.5f;
constexpr float kRestAfterFetch = 0.3f;
constexpr float kRestAfterDance = 1;

}  // namespace

void PetController::WhenActivated() {
  ListenWhileActive(EventsManager::OnTouchDown, &PetController::OnTouchDown);
  // Lifting the finger ends the stroking wherever it happens, even off the pet.
  ListenWhileActive(EventsManager::OnTouchUp, [this] { SetAcariciando(false); });
  ListenWhileActive(ball->onComplete, &PetController::GoTakeBall);
}

// Without this the song of an unfinished dance would play on after the pet is gone.
void PetController::WhenDeactivated() { SoundManager::instance->StopMusic(SoundBank::speakerPetSong); }

void PetController::OnTouchDown(const Ray& ray) {
  const auto hit = engine().physics().Raycast(ray);
  if (!hit) return;
  visit::NoteInteraction();
  // The handler is empty for a doll without a pet, so it is checked before its node is compared.
  if (anim && hit->node == &anim->node()) {
    visit::ReportPlay("pet");
    AnalyticsManager::ReportInteraction("pet_pet");
    SetAcariciando(true);
  }
  if (hit->node == speeker) Dance();
  if (hit->node == feeder) Feed();
  if (hit->node == &ball->node()) ThrowBall();
}

void PetController::SetAcariciando(bool active) {
  // The animator is told only of a change, so a touch that never stroked the pet does nothing here
  // when it ends.
  if (std::exchange(stroked, active) != active) Animate(&PetAnimHandler::Caricias, active);
}

// Unlike SetAcariciando, this speaks and credits fun on each call, and leaves `stroked` alone.
void PetController::Caricias(bool active) {
  PlayVoice(SoundBank::voiceFavoritesBabies2);
  Animate(&PetAnimHandler::Caricias, active);
  visit::CreditFun();
}

bool PetController::BeginPlay(bool& running, const char* interaction) {
  // The exchange raises the flag and tells whether it was already up, so a repeated touch is
  // turned away before it is reported.
  if (std::exchange(running, true)) return false;
  visit::ReportPlay(interaction);
  AnalyticsManager::ReportInteraction(interaction);
  return true;
}

void PetController::Dance() {
  if (BeginPlay(dancing, "pet_dance")) StartRoutine(DoDance());
}

Routine PetController::DoDance() {
  SoundManager& sound = *SoundManager::instance;
  sound.StopMusic(SoundBank::mainThemeSong);
  sound.StopMusic(SoundBank::tropicalThemeSong);
  sound.PlayMusic(SoundBank::speakerPetSong, true, 1);
  Animate(&PetAnimHandler::Dance, true);
  PlayVoice(SoundBank::voiceDance);
  // The dance lasts as long as the song, whatever its length.
  co_await Seconds(sound.LengthOf(SoundBank::speakerPetSong));

  Animate(&PetAnimHandler::Dance, false);
  sound.StopMusic(SoundBank::speakerPetSong);
  sound.PlayMusic(SoundBank::mainThemeSong, true, 1);
  visit::CreditFun();
  // The flag stays up through this rest, so the speaker does not answer for one more second.
  co_await Seconds(kRestAfterDance);
  dancing = false;
}

void PetController::Feed() {
  if (!BeginPlay(feeding, "pet_feed")) return;
  PlayVoice(SoundBank::voiceTimeToEat);
  StartRoutine(DoFeed());
}

Routine PetController::DoFeed() {
  // A run home that is still tweening would pull the node against the run to the feeder. It is
  // found by the id given to it below.
  Tweens().Kill(kGoingHome);
  Animate(&PetAnimHandler::Run, true);
  Turn(node(), *feederPos);
  RunTo(*feederPos, kTimeToFeeder);
  co_await Seconds(kTimeToFeeder);

  // Eat goes on before Run goes off, so the animator is never without both.
  Animate(&PetAnimHandler::Eat, true);
  Animate(&PetAnimHandler::Run, false);
  co_await Seconds(kEatingTime);
  Animate(&PetAnimHandler::Eat, false);
  co_await Seconds(kTimeToSwallow);

  Turn(node(), *petInitPos);
  co_await Seconds(kTurnTime);
  Animate(&PetAnimHandler::Run, true);
  RunTo(*petInitPos, kTimeToFeeder).SetId(kGoingHome);
  co_await Seconds(kTimeToFeeder);
  Animate(&PetAnimHandler::Run, false);
  Turn(node(), *petLookAtPos);
  // With the constants above, this is reached 8.5 s after the start: 3 to the feeder, 1.5 eating,
  // 0.75 swallowing, 0.25 turning and 3 back.
  EndFeed();
}

void PetController::EndFeed() {
  visit::CreditFun();
  feeding = false;
}

void PetController::ThrowBall() {
  if (!BeginPlay(balling, "pet_ball")) return;
  PlaySound(SoundBank::throwBall);
  // Used without Animate's check for an empty handler: PetSkinManager fills `anim` before it shows
  // the ball.
  anim->Celebration();
  ball->Restart();
}

Routine PetController::DoTakeBall() {
  co_await Seconds(initAnimDelay);
  // The direction is taken between two fixed marks, not from where the pet stands, so it holds for
  // the whole leg.
  Turn(*petBallInitPos, *petBallFinishPos);
  anim->Run(true);
  SwitchCamera(ballCam);
  RunTo(*petBallFinishPos, travelTime);
  co_await Seconds(travelTime);

  anim->TakeBall();
  co_await Seconds(parentBallTime);
  // The ball joins the mouth only after parentBallTime, which gives the TakeBall motion time to
  // get there; dropBallTime does the same for putting it down.
  CarryBall(*anim->mouthDummy, anim->offset);
  co_await Seconds(parentBallDelay);

  SwitchCamera(roomCam);
  RunTo(*petBallInitPos, travelTime);
  Turn(*petBallFinishPos, *petBallInitPos);
  co_await Seconds(travelTime);

  Turn(*petBallInitPos, *ballInitPos);
  anim->TakeBall();
  co_await Seconds(dropBallTime);
  CarryBall(*ballInitPos, {});
  co_await Seconds(dropBallDelay);

  Turn(*petBallInitPos, *petInitPos);
  RunTo(*petInitPos, kTimeToSitDown);
  co_await Seconds(kTimeToSitDown);
  anim->Run(false);
  // The turn takes 0.25 s and the rest below 0.3 s, so the ball is back under the scene's root
  // before EndTakeBall allows another throw.
  Turn(node(), *petLookAtPos).OnComplete([this] { ball->node().SetParent(node().SceneRoot()); });
  co_await Seconds(kRestAfterFetch);
  EndTakeBall();
}

void PetController::EndTakeBall() {
  visit::CreditFun();
  balling = false;
}

void PetController::Animate(void (PetAnimHandler::*motion)(bool), bool active) {
  if (anim) (*anim.*motion)(active);
}

Tween& PetController::Turn(const Node& from, const Node& towards) {
  // The height is multiplied away so that the pet turns without tilting: a difference of (3, 2, 4)
  // becomes (3, 0, 4).
  const Vec3 level = (towards.Position() - from.Position()) * Vec3(1, 0, 1);
  return Tweens().Rotate(node(), LookRotation(level), kTurnTime).SetEase(Ease::InOutSine);
}

Tween& PetController::RunTo(const Node& place, float seconds) {
  return Tweens().Move(node(), place.Position(), seconds).SetEase(Ease::InOutSine);
}

void PetController::CarryBall(Node& holder, Vec3 localPosition) {
  // The new parent comes first, because the tween's target is measured from it.
  ball->node().SetParent(holder);
  Tweens().MoveLocal(ball->node(), localPosition, kTimeToCarryBall);
}

// Only while the playroom is what the child is looking at: the doll may have gone to its bath since the throw.
void PetController::SwitchCamera(const Ref<VirtualCamera>& cam) {
  if (roomCam->IsActive() || ballCam->IsActive()) CameraManager::instance->SetCamera(cam);
}

}  // namespace bawl
