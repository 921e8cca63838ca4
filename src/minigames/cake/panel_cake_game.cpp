/*
 * Turns each change of phase into what the player is offered: the pieces in the bar, the layers a
 * touch may pick from, and the way to blow. ShowPhase answers the phase event, reads the phase
 * from CakeManager and writes the layer mask back to it. A routine swaps the bar's pieces while
 * the bar is out of sight, and holds back the Next button until it has returned. For the candle,
 * control passes to CakeManager::Blow, directly if the microphone is already allowed and otherwise
 * after the popup and the system's answer.
 */
#include "minigames/cake/panel_cake_game.h"

#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/cake/cake_layers.h"
#include "minigames/cake/cake_manager.h"
#include "minigames/cake/cake_selectable_field.h"
#include "minigames/cake/scroll_view_controller.h"
#include "minigames/panel_pop_ups_game.h"
#include "platform/microphone.h"

namespace bawl {
namespace {

using namespace cake_layer;
using Structs::CakePhases;

constexpr float kFieldSize = 250;
constexpr float kSmallFieldScale = 0.8f;
// The pause, in seconds, between the bar leaving and its refilling.
constexpr float kRestBetweenSlides = 0.2f;
constexpr float kTimeToAnswer = 1;
// Kept clear between the bar and the safe area's edges, and between the bar and the Next button.
constexpr float kBarMargin = 40;
constexpr float kNextGap = 10;

CakeManager& Cake() { return *CakeManager::instance; }

}  // namespace

// Waits out the system's dialog, even if the scene goes meanwhile.
class PanelCakeGame::MicrophonePermissionHelper : public Component {
 public:
  // The answer is read once, after the wait, and goes out before the node that runs this routine
  // is destroyed.
  Routine Ask(Promised<int> answer) {
    platform::Microphone& microphone = engine().platform().microphone;
    if (!microphone.HasPermission()) microphone.RequestPermission();
    co_await Seconds(kTimeToAnswer);
    answer.Deliver(microphone.HasPermission() ? 1 : -1);
    node().Destroy();
  }
};

PanelCakeGame::PanelCakeGame()
    : MinigamePanel({.minigame = Structs::MiniGames::Cake,
                     .host = Structs::Babies::Pimbra,
                     .music = SoundBank::cakeMiniGameSong,
                     .greeting = SoundBank::voiceToCookCakes}) {}

void PanelCakeGame::WhenActivated() {
  MinigamePanel::WhenActivated();
  ListenWhileActive(EventsManager::OnChangePhase, &PanelCakeGame::ShowPhase);
  ListenWhileActive(EventsManager::OnMicrophone, &PanelCakeGame::ActionPanelMicrophoneAgree);
}

void PanelCakeGame::Setup() {
  // The resting place must be noted before the bar is moved, because HiddenBarY and the later
  // slides are measured from it.
  _bottomBarInitPos = _bottomBarRt->anchoredPosition();
  _bottomBarRt->SetAnchoredPosition({_bottomBarInitPos.x, HiddenBarY()});
  buttonNext->node().SetActive(false);
  _canvas->SetEnabled(false);
  Listen(UiRect::Of(*bottomBarParent).onResized, &PanelCakeGame::FitBar);
  FitBar();
  MinigamePanel::Setup();
}

void PanelCakeGame::BeginPlay() { Cake().NextPhase(); }

void PanelCakeGame::OnClickNext() { Cake().NextPhase(); }

// While mixing, a press leaves the hint on the screen.
bool PanelCakeGame::PressHidesHints() const { return Cake().currentPhase != CakePhases::Mix; }

// Phases that set no mask of their own keep the one before: Decoration, BabyDecoration and Topping
// go on with the mask of Syrup. A change to one phase's mask can therefore reach those after it.
void PanelCakeGame::ShowPhase() {
  const CakePhases phase = Cake().currentPhase;
  const CakeInfo& info = *Cake().cakeInfo;
  // This leans on the order of the enum: the bar shows in the phases after Bake, apart from Blow.
  _canvas->SetEnabled(phase > CakePhases::Bake && phase != CakePhases::Blow);
  _bottomMask->SetEnabled(phase != CakePhases::Floors);
  switch (phase) {
    case CakePhases::Eggs:
    case CakePhases::Ingredients:
      _layerMask = MaskOf(Layer::Default);
      break;
    case CakePhases::Floors:
      SpawnFields(info.bases, 1);
      _layerMask = kAllButLast;
      _scrollViewController->EnableDisableScroll(false);
      break;
    case CakePhases::Colors:
      SpawnFields(info.colors, 1);
      _layerMask = MaskOf(kInteractiveObjects) | MaskOf(kBase);
      _scrollViewController->EnableDisableScroll(true);
      break;
    case CakePhases::Syrup:
      SpawnFields(info.syrups, 1);
      _layerMask = MaskOf(kDecorations) | MaskOf(kBase) | MaskOf(kWorld) | MaskOf(kInteractiveObjects);
      _scrollViewController->EnableDisableScroll(true);
      break;
    case CakePhases::Decoration:
      SpawnFields(info.decorations, 1);
      break;
    case CakePhases::BabyDecoration:
      SpawnFields(info.babyDecorations, kSmallFieldScale);
      break;
    case CakePhases::Topping:
      SpawnFields(info.toppings, 1);
      Cake().NextCameraPhase();
      EventsManager::CastChangeCakeCollisions(true);
      break;
    case CakePhases::Candles:
      SpawnFields(info.candles, 1);
      _layerMask = MaskOf(kBase);
      EventsManager::CastChangeCakeCollisions(false);
      break;
    case CakePhases::Blow:
      BeginBlowing();
      break;
    default:
      break;
  }
  Cake().layerMask = _layerMask;
}

// Two bar heights below the resting place: a bar 300 high that rests at 0 hides at -600.
float PanelCakeGame::HiddenBarY() const { return _bottomBarInitPos.y - 2 * _bottomBarRt->size().y; }

void PanelCakeGame::FitBar() {
  const GridLayout& grid = *selectablePiecesHolder->Get<GridLayout>();
  // What the bar adds around its scrolling window, which has to be paid for on top of the row of
  // pieces.
  const float frame = _bottomBarRt->size().x - _scrollViewController->scrollRect->rect().size().x;
  // A row of n pieces has n - 1 gaps, and an empty one must not count -1.
  const float row = grid.padding.left + grid.padding.right + _pieceCount * grid.cellSize.x +
                    std::max(_pieceCount - 1, 0) * grid.spacing.x;
  const float next = _nextRt->size().x;
  const float room = UiRect::Of(*bottomBarParent).size().x - 2 * kBarMargin - kNextGap - next;
  // However narrow the screen, one whole piece shows.
  const float width = std::max(std::min(frame + row, room), frame + grid.cellSize.x);
  // In a parent 1920 wide with a Next button of 200, the room is 1920 - 80 - 10 - 200 = 1630. If
  // the pieces need more, the bar takes all 1630 and the span is 1840. The bar then sits at (1630
  // - 1840) / 2 = -105 and the button at (1840 - 200) / 2 = 820, which leaves 10 between them.
  const float span = width + kNextGap + next;
  _bottomBarRt->SetSizeDelta({width, _bottomBarRt->sizeDelta().y});
  // Only x is set, since y belongs to the slide and a resize may come in the middle of one.
  _bottomBarRt->SetAnchoredPosition({(width - span) / 2, _bottomBarRt->anchoredPosition().y});
  _nextRt->SetAnchoredPosition({(span - next) / 2, _nextRt->anchoredPosition().y});
}

Routine PanelCakeGame::DoSpawnFields(CakeInfo::List list, float scale) {
  // Next stays away until the new pieces are in place, so a phase cannot be skipped during the
  // swap.
  buttonNext->node().SetActive(false);
  // The first time there is nothing to slide away, as Setup has already put the bar out of sight.
  if (!std::exchange(_firstPanelShow, false)) {
    // What is sliding away belongs to the phase before, and must not be taken in this one.
    bottomBarGroup->interactable = false;
    Tweens().To(AnchoredYOf(*_bottomBarRt), HiddenBarY(), _showHidePanelInTime).SetEase(_showHidePanelInEase);
    co_await Seconds(_showHidePanelInTime + kRestBetweenSlides);
  }

  selectablePiecesHolder->DestroyChildren();
  for (const CakeInfo::CakeSelectable& entry : list) {
    Node& field = _fieldPrefab->Copy(*selectablePiecesHolder).SetLocalScale(scale);
    // The part after the last slash: "cake/base" gives "base". Without a slash, rfind returns
    // npos, adding 1 wraps it to 0, and the whole name is kept.
    field.name = entry.prefab.substr(entry.prefab.rfind('/') + 1);
    UiRect::Of(field).SetSizeDelta(Vec2(kFieldSize));
    field.SetActive(true).Require<CakeSelectableField>().InitSetup(entry.id, entry.sprite, entry.prefab, Vec3(scale));
  }
  // FitBar sizes the row by this count, so it has to be set first.
  _pieceCount = static_cast<int>(list.size());
  FitBar();
  _scrollViewController->scrollRect->SetOffset(0);

  bottomBarGroup->interactable = true;
  Tweens().To(AnchoredYOf(*_bottomBarRt), _bottomBarInitPos.y, _showHidePanelOutTime).SetEase(_showHidePanelOutEase);
  _scrollViewController->EnableDisableScroll(true);
  co_await Seconds(_showHidePanelOutTime);
  buttonNext->interactable = true;
  buttonNext->node().SetActive(true);
}

// With permission in hand the popup is skipped and listening begins at once.
void PanelCakeGame::BeginBlowing() {
  if (engine().platform().microphone.HasPermission()) return Cake().Blow(1);
  ShowPanelMicrophone(0);
}

void PanelCakeGame::ShowPanelMicrophone(float delay) {
  HideInteractions();
  StartRoutine(DoShowDelay(PanelPopUpsGame::instance->panelMicrophone, delay));
}

void PanelCakeGame::ActionPanelMicrophoneAgree() {
  PanelPopUpsGame::instance->panelMicrophone->SetActive(false);
  // The tap on the popup has just dismissed the hint.
  ShowInteraction(kBlowHint);
  StartTask(AskForMicrophonePermission());
}

// The answer is 1 or -1, and Blow turns the negative one into a wait for a tap.
Task<> PanelCakeGame::AskForMicrophonePermission() {
  const int answer = co_await RequestMicrophonePermission(engine());
  Cake().Blow(answer);
}

Task<int> PanelCakeGame::RequestMicrophonePermission(Engine& engine) {
  // The helper delivers into its copy of this promise, and the caller waits on the task taken from
  // it.
  const Promised<int> answer;
  Node& holder = engine.scenes().Persistent().AddChild("MediaDeviceQuery Permissions Helper");
  auto& helper = holder.Add<MicrophonePermissionHelper>();
  helper.StartRoutine(helper.Ask(answer));
  return answer.Get();
}

}  // namespace bawl
