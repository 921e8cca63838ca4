/*
 * Leads the cake game from phase to phase. NextPhase closes the current phase, steps to the next
 * and enters it; what happens there, be it the last piece used up, enough shaking or the end of
 * baking, calls NextPhase again. Pieces dropped into the bowl run through AnimCakeElement,
 * StartAnim and CakeElementUsed, and their number in cakeElementsInScene decides when the eggs and
 * the ingredients are done. SetupGame must come first, as it stores the places to which the pieces
 * later drop.
 */
#include "minigames/cake/cake_manager.h"

#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "core/input/shake_event.h"
#include "core/util/gauges.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "minigames/cake/cake_element.h"
#include "minigames/cake/cake_layers.h"
#include "minigames/cake/panel_cake_game.h"

namespace bawl {
namespace {

using Structs::CakePhases;

// How many pieces are left in the scene once the eggs are used up; CakeElementUsed ends the egg
// phase at this number.
constexpr size_t kIngredientCount = 2;
constexpr float kEggHopTime = 0.5f;
constexpr float kIngredientFlightTime = 1;
constexpr float kVanishDelay = 0.1f;
constexpr float kVanishTime = 0.5f;
constexpr float kVanishRise = 0.5f;
constexpr float kTimeBeforeShaking = 2.5f;
constexpr float kTimeToAdmireDough = 1;
constexpr float kTimeToReachOven = 3;
constexpr float kBakingTime = 4;
constexpr float kCoolingTime = 4;
constexpr float kFinishDelay = 2;

void ShowSuccess() { EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful); }

void Freeze(const CakeManager::Pieces& pieces) {
  for (const Ref<CakeElement>& piece : pieces) {
    if (piece) piece->isMovable = false;
  }
}

// With their colliders off, the finished decorations no longer catch the touch rays meant for what
// lies behind them.
void FreezeAndLetTouchesThrough(const CakeManager::Pieces& pieces) {
  Freeze(pieces);
  for (const Ref<CakeElement>& piece : pieces) {
    if (piece) piece->SwichColliderState(false);
  }
}

}  // namespace

void CakeManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "cakePhase", [this] { return ToInt(currentPhase); });
}

void CakeManager::WhenActivated() {
  ListenWhileActive(ShakeEvent::OnShake, &CakeManager::ShakeHandler);
  ListenWhileActive(EventsManager::OnBlowTorches, &CakeManager::OnBlowTorches);
  ListenWhileActive(EventsManager::OnTouchDown, &CakeManager::OnTouchDown);
  ListenWhileActive(EventsManager::OnTouch, &CakeManager::OnTouch);
  ListenWhileActive(EventsManager::OnTouchUp, &CakeManager::DesselectObj);
  ListenWhileActive(EventsManager::OnNewPieceAdded, &CakeManager::NewCakePiece);
}

void CakeManager::WhenDestroyed() { StopMicrophone(); }

void CakeManager::SetupGame() {
  shaker->SetEnabled(false);
  layerMask = cake_layer::kAllButLast;
  currentPhase = CakePhases::None;
  currentCamera = 0;
  CameraManager::instance->SetCamera(currentCamera);
  panelCake->Setup();
  for (const Ref<CakeElement>& piece : cakeElementsInScene) {
    Node& object = piece->node();
    // The resting place is stored before the piece is raised; SpawnIngredient later brings it down
    // to exactly this point.
    piece->initialPos = object.Position();
    object.SetLocalPosition(object.LocalPosition() + kUp * yDistance);
    piece->Hide();
  }
}

void CakeManager::NextPhase() {
  // Must run before the phase changes, since it picks the pieces to freeze by the phase that is
  // ending.
  DeactivateObjects();
  if (currentPhase != CakePhases::End) {
    // Phases follow one another in the order of the enum's values, so a phase put in between
    // becomes part of the game. End has no successor, yet the change is still announced below.
    currentPhase = static_cast<CakePhases>(ToInt(currentPhase) + 1);
    EnterPhase();
  }
  EventsManager::CastChangePhase();
}

// Steps are numbered by the order of the calls, not by phase. Besides each phase change, every
// piece dropped into the bowl and the start of mixing and of baking count one, so an added call
// shifts all later numbers.
void CakeManager::RecordStep() { MinigamePanel::ReportStep(analyticsPhase++); }

void CakeManager::DeactivateObjects() {
  RecordStep();
  switch (currentPhase) {
    case CakePhases::Floors:
      return Freeze({cakeBase});
    case CakePhases::Syrup:
      return Freeze(cakeSyrups);
    case CakePhases::Decoration:
      return FreezeAndLetTouchesThrough(cakeDecorations);
    case CakePhases::BabyDecoration:
      return FreezeAndLetTouchesThrough(cakeBabyDecorations);
    case CakePhases::Topping:
      return Freeze(cakeToppings);
    case CakePhases::Candles:
      return Freeze({cakeCandles});
    default:
      return;
  }
}

void CakeManager::EnterPhase() {
  switch (currentPhase) {
    case CakePhases::Eggs:
      NextCameraPhase();
      SpawnEggs();
      panelCake->ShowInteraction(PanelCakeGame::kCarryHint, 3);
      PlayVoice(SoundBank::voiceIngredients);
      break;
    case CakePhases::Ingredients:
      ShowSuccess();
      SpawnDusts();
      panelCake->ShowInteraction(PanelCakeGame::kCarryHint, 2);
      break;
    case CakePhases::Mix:
      ShowSuccess();
      PlayVoice(SoundBank::voiceMoveToMix);
      StartRoutine(DoInitShake());
      panelCake->ShowInteraction(PanelCakeGame::kMixHint, 1.5f);
      break;
    case CakePhases::Bake:
      StartRoutine(DoInitBake());
      break;
    case CakePhases::Floors:
      EventsManager::CastCakeObjectScroll(cakeInfo->bases.front().prefab, Vec3(1));
      panelCake->ShowInteraction(PanelCakeGame::kChooseHint, 2);
      break;
    case CakePhases::Colors:
      panelCake->ShowInteraction(PanelCakeGame::kDragUpHint, 1.5f);
      break;
    case CakePhases::Blow:
      panelCake->bottomBarParent->SetActive(false);
      _selected = nullptr;
      panelCake->ShowInteraction(PanelCakeGame::kBlowHint, 0.5f);
      ShowSuccess();
      PlayVoice(SoundBank::voiceBlow);
      break;
    case CakePhases::End:
      panelCake->ShowPanelFinishGame(kFinishDelay);
      PlayVoice(SoundBank::voiceCool);
      break;
    default:
      break;
  }
}

void CakeManager::NextCameraPhase() {
  CameraManager& cameras = *CameraManager::instance;
  // The index may run past the last camera, and then the view stays where it is: with three
  // cameras, the step to 3 changes nothing.
  if (++currentCamera < std::ssize(cameras.cameras)) cameras.SetCamera(currentCamera);
}

void CakeManager::SpawnIngredient(Structs::CakeElementTypes type) {
  for (const Ref<CakeElement>& piece : cakeElementsInScene) {
    if (piece->type != type) continue;
    piece->Show();
    Tweens().Move(piece->node(), piece->initialPos, appearEffectTime).SetEase(appearEffectEase);
  }
}

// Gives null for a node that is not among the pieces in the scene, which is how AnimCakeElement
// ignores other objects.
CakeElement* CakeManager::GetCakeElementBy(const Node* object) const {
  const auto found = std::ranges::find_if(
      cakeElementsInScene, [object](const Ref<CakeElement>& piece) { return piece && &piece->node() == object; });
  return found == cakeElementsInScene.end() ? nullptr : found->Get();
}

// Takes its reference by value, so that it stays good while the lists drop theirs. The piece
// leaves both lists before its node is destroyed, and CakeElementUsed counts what remains.
void CakeManager::Discard(Ref<CakeElement> piece) {
  if (!piece) return;
  std::erase(cakeElementsInScene, piece);
  std::erase(cakeSyrups, piece);
  piece->node().Destroy();
}

void CakeManager::AnimCakeElement(Node& object) {
  const Ref piece = GetCakeElementBy(&object);
  if (!piece || piece->isInAnimation) return;
  // Set before the piece is let go, because ReturnInitPos leaves a piece alone while this is set.
  // It also keeps a second call from starting another flight.
  piece->isInAnimation = true;
  DesselectObj();
  RecordStep();

  // It may have been chasing the finger, or flying home.
  Tweener tweens = Tweens();
  tweens.Kill(object);
  Tween& flight = tweens.Sequence().OnComplete([this, piece] { StartRoutine(StartAnim(piece)); });
  if (piece->type == Structs::CakeElementTypes::Eggs) {
    const Vec3 overBowl = animationDestinationEgg->Position();
    // An egg first reaches the height of the point over the bowl and then moves across to it, half
    // a second for each, so it takes as long as an ingredient's single flight.
    flight.Append(tweens.To(Along(Axis::Y, PositionOf(object)), overBowl.y, kEggHopTime).SetEase(Ease::InSine));
    flight.Append(tweens.Move(object, overBowl, kEggHopTime).SetEase(Ease::OutSine));
  } else {
    // The first ingredient goes to one place, the second and any later one to the other. Eggs do
    // not advance the index.
    const Node& destination = *(_otherIndex++ == 0 ? animationDestination : animationDestination2);
    flight.Append(tweens.Move(object, destination.Position(), kIngredientFlightTime).SetEase(Ease::InOutSine));
  }
}

Routine CakeManager::StartAnim(Ref<CakeElement> piece) {
  if (!piece) co_return;
  piece->Animation();
  co_await Seconds(piece->animTime);
  // The piece may have been destroyed during the wait, so it is checked again before use.
  if (!piece) co_return;
  piece->isInAnimation = false;
  CakeElementUsed(piece->node());
}

void CakeManager::CakeElementUsed(Node& object) {
  Tweens().Scale(object, 0, kVanishTime).SetDelay(kVanishDelay).SetEase(Ease::InBack);
  // Shrinking and rising share their delay and length and end together after 0.6 s, so one of them
  // is enough to carry the completion.
  Tween& rise = Tweens().By(PositionOf(object), kUp * kVanishRise, kVanishTime);
  rise.SetDelay(kVanishDelay).SetEase(Ease::InBack).OnComplete([this, piece = Ref(GetCakeElementBy(&object))] {
    Discard(piece);
    const bool filling = currentPhase == CakePhases::Eggs || currentPhase == CakePhases::Ingredients;
    // With two eggs and two ingredients the count falls from 4 to 3 to 2, which ends the eggs,
    // then to 1 and 0, which ends the ingredients. The piece must be discarded before this, or the
    // count would be one too high.
    if (filling && (cakeElementsInScene.size() == kIngredientCount || cakeElementsInScene.empty())) NextPhase();
  });
}

Routine CakeManager::DoInitShake() {
  RecordStep();
  co_await Seconds(kTimeBeforeShaking);
  shaker->SetEnabled(true);
}

void CakeManager::ShakeHandler(bool isShaking) {
  varillas->SetTrigger("StartBarilla");
  _isShaking = isShaking;
  // Shaking is reported again and again, but the routine that measures it starts only at the first
  // report; later ones just change _isShaking, which it reads every frame.
  if (!std::exchange(hasBegunMixing, true)) StartRoutine(ShakeCoorutine());
  panelCake->HideInteractions();
}

Routine CakeManager::ShakeCoorutine() {
  for (float elapsed = 0; elapsed <= _shakeTime;) {
    co_await EndOfFrame();
    if (!shaker->IsActive()) co_return;
    varillas->SetBool("Move", _isShaking);
    // Only unbroken shaking counts: a pause sets the time back to zero, so with _shakeTime at 3,
    // stopping after 2.9 s means starting over.
    elapsed = _isShaking ? elapsed + time().Delta() : 0;
  }
  PlayVoice(SoundBank::voiceHulkIsReady);
  varillas->ResetTrigger("StartBarilla");
  varillas->SetTrigger("Return");
  shaker->SetEnabled(false);
  ShowSuccess();
  co_await Seconds(kTimeToAdmireDough);
  co_await DisableBowl();
}

Routine CakeManager::DisableBowl() {
  NextCameraPhase();
  co_await Seconds(kTimeToReachOven);
  // The bowl goes only after the three seconds given to the camera's move, and the next phase,
  // baking, begins after that.
  cuenco->Destroy();
  portaTartas->SetActive(true);
  NextPhase();
}

// Runs the whole baking by time alone: four seconds in the oven, four to cool, then the tin is
// hidden, the camera moves on and one frame later the floors begin.
Routine CakeManager::DoInitBake() {
  RecordStep();
  horno->SetTrigger("StartCooking");
  PlayVoice(SoundBank::voiceToOven);
  co_await Seconds(kBakingTime);
  PlayVoice(SoundBank::voiceSmellGood);
  horno->SetTrigger("FinishCake");
  cakeSteamVFX->Play();
  portaTartas->SetActive(true);
  co_await Seconds(kCoolingTime);
  molde->SetActive(false);
  NextCameraPhase();
  co_await EndOfFrame();
  NextPhase();
}

}  // namespace bawl
