/*
 * Takes one pet from the choice to the cheering. SetPet clears the counters and starts DoOpening,
 * which ends by calling SetPhase for the first phase; NextPhase then swaps the tools and calls
 * SetPhase again half a second later, until phase 3 starts DoClosing. Phases end either by a
 * direct call of NextPhase or because the static target counters reach zero. Since lines and
 * checks come late, they carry the number of their phase and compare it with currentPhase.
 */
#include "minigames/vet/vet_manager.h"

#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "core/util/gauges.h"
#include "core/util/tolvane_utils.h"
#include "engine/scene/node.h"
#include "home/cameras/camera_manager.h"
#include "minigames/vet/fur.h"
#include "minigames/vet/panel_vet_game.h"
#include "minigames/vet/surface_anchor.h"
#include "minigames/vet/wounds.h"

namespace bawl {
namespace {

using Structs::Pets;

constexpr int kClinicCamera = 1;
constexpr float kPhaseLineDelay = 0.5f;
constexpr float kTimeToSalute = 1.5f;
constexpr float kTimeToCloseUp = 1.5f;
constexpr float kTimeToTreat = 1;
constexpr float kTimeToStepBack = 1;
constexpr float kFinishDelay = 2;
// The phase after the three treatments, 0 to 2. It has a line to say but no targets.
constexpr int kEnd = 3;

using Line = SoundBank::LocalizeAudioClip;

// What a phase says, and which hint it shows after how long.
struct PhaseRow {
  Line voice;
  int hint = -1;  // -1 for none.
  float hintDelay = 0;
  bool showsFur = false;
};

// Gives nothing for a phase past kEnd, which is how surplus completions stay silent. In a row such
// as {voiceDesinfect, 1, 3} the line is followed by hint 1 after 3 seconds.
std::optional<PhaseRow> RowOf(Pets pet, int phase) {
  using B = SoundBank;
  switch (pet) {
    case Pets::Fuzzwick:
      switch (phase) {
        case 0:
          return PhaseRow{B::voiceSpikes, 0};
        case 1:
          return PhaseRow{B::voiceDesinfect, 1, 3};
        case 2:
          return PhaseRow{B::voiceBand, 2};
        case kEnd:
          return PhaseRow{B::voiceIsCured};
        default:
          return std::nullopt;
      }
    case Pets::Pebbo:
      switch (phase) {
        case 0:
          return PhaseRow{B::voiceDesinfect2, 0, 2};
        case 1:
          return PhaseRow{B::voicePrick, 1};
        // Hint 2 is the plunger's, shown once the syringe is in place.
        case 2:
          return PhaseRow{B::voiceBandAid, 3};
        case kEnd:
          return PhaseRow{B::voiceBetter};
        default:
          return std::nullopt;
      }
    case Pets::Harrup:
      switch (phase) {
        case 0:
          return PhaseRow{B::voiceBrush, 0, 2.5f, true};
        case 1:
          return PhaseRow{B::voiceFleas, 1};
        case 2:
          return PhaseRow{B::voiceSpray, 2, 2.5f, true};
        case kEnd:
          return PhaseRow{B::voiceIsCured2};
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

CameraManager& Cameras() { return *CameraManager::instance; }

}  // namespace

void VetManager::GroupOfElements::ShowElements() const {
  for (const Ref<Node>& element : elements) element->SetActive(true);
}

void VetManager::GroupOfElements::HideElements() const {
  for (const Ref<Node>& element : elements) element->SetActive(false);
}

void VetManager::WhenStarted() {
  Gauges::Publish(*this, "vetPhase", [this] { return double(currentPhase); });
  Gauges::Publish(*this, "vetLeft", [this] { return double(TargetsLeft()); });
  // Before the panel's setup, and long before SetPet wakes the chosen pet's items, everything on
  // the fur has its place.
  ScatterFur();
  panelVet->Setup();
}

void VetManager::ScatterFur() {
  for (const VetSetup& setup : vetSetups) {
    if (!setup.items) continue;
    // The still model has to be there for the anchors' rays to meet it. Whether it was shown
    // before is remembered, so that the scene looks the same afterwards.
    const bool shown = setup.staticPetModel->IsActive();
    setup.staticPetModel->SetActive(true);
    for (SurfaceAnchor* anchor : setup.items->GetAllBelow<SurfaceAnchor>()) anchor->Settle();
    if (auto* scatter = setup.items->GetBelow<ObjectRandPosGenerator>()) {
      scatter->Activate();
      scatter->EnsureEveryKind();
    }
    setup.staticPetModel->SetActive(shown);
  }
}

void VetManager::SetPet(Pets pet) {
  // The counters are static and may still hold an earlier game's targets. They must be cleared
  // before the items are activated below, because thorns and wounds add themselves as they wake;
  // clearing later would lose them.
  Spike::count.Clear();
  Spike::spikes.clear();
  Flea::count.Clear();
  Flea::plague.clear();
  Decal::count.Clear();
  Decal::decals.clear();
  FuurObject::count.Clear();

  SendStep();
  currentPhase = 0;
  for (const VetSetup& setup : vetSetups) {
    // This points into vetSetups, so that vector must not be changed while a game runs.
    if (setup.pet == pet) currentSetup = &setup;
  }
  // Choosing a second time could leave the setup of the pet before, so the pet is compared as well
  // as the pointer.
  if (!currentSetup || currentSetup->pet != pet) {
    TolvaneUtils::LogError("VetManager: no setup for " + ToString(pet));
    currentSetup = nullptr;
    return;
  }
  currentSetup->staticPetModel->SetActive(false);
  currentSetup->petModel->SetActive(true);
  currentSetup->items->SetActive(true);
  EventsManager::CastPetSad(true);
  StartRoutine(DoOpening());
}

// The greeting comes at 1.5 seconds, the close-up at 3, and at 4 the acting model gives way to the
// still one with the first tools. The first line follows at 4.5.
Routine VetManager::DoOpening() {
  Cameras().SetCamera(kClinicCamera);
  co_await Seconds(kTimeToSalute);
  EventsManager::CastSalute();
  co_await Seconds(kTimeToCloseUp);
  Cameras().SetCamera(currentSetup->cam);
  co_await Seconds(kTimeToTreat);
  EventsManager::CastPetSad(false);
  // The groups are taken by their place in the vector, not by their field phase. A setup with
  // fewer groups than phases simply shows no tools for the rest.
  if (currentPhase < std::ssize(currentSetup->phaseElements)) currentSetup->phaseElements[currentPhase].ShowElements();
  currentSetup->petModel->SetActive(false);
  currentSetup->staticPetModel->SetActive(true);
  Delay(kPhaseLineDelay, [this, phase = currentPhase] { SetPhase(phase); });
}

// Needs a currentSetup. The tools change at once, but the line and the hint wait half a second,
// and the phase is captured by value because another completion may come in between.
void VetManager::NextPhase() {
  EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
  PlaySound(SoundBank::magicAppearance);
  const auto& groups = currentSetup->phaseElements;
  if (currentPhase < std::ssize(groups)) groups[currentPhase].HideElements();
  ++currentPhase;
  if (currentPhase < std::ssize(groups)) groups[currentPhase].ShowElements();
  Delay(kPhaseLineDelay, [this, phase = currentPhase] { SetPhase(phase); });
}

void VetManager::SetPhase(int phase) {
  // Only the line of the phase that is still running marks it as begun. If phases 0 and 1 end
  // within half a second, the late call for 1 speaks its line but leaves phaseBegun alone, and the
  // call for 2 sets it.
  if (phase == currentPhase) phaseBegun = phase;
  if (const auto row = currentSetup ? RowOf(currentSetup->pet, phase) : std::nullopt) {
    PlayVoice(row->voice);
    if (row->showsFur) EventsManager::CastShowFuur();
    if (row->hint >= 0 && row->hintDelay > 0) {
      panelVet->ShowInteraction(row->hint, row->hintDelay);
    } else if (row->hint >= 0) {
      panelVet->ShowInteraction(row->hint);
    }
    if (phase == kEnd) {
      EndSequence();
    } else {
      EndWhenNothingLeft(phase);
    }
  }
  // Phases 0 to 3 report one step apiece, after the one SetPet sent: in a first game these are
  // steps 2 to 5.
  if (phase >= 0 && phase <= kEnd) SendStep();
}

void VetManager::EndSequence() {
  // The first call sets the flag and goes on; later ones find it set and leave.
  if (std::exchange(closing, true)) return;
  StartRoutine(DoClosing());
}

Routine VetManager::DoClosing() {
  EventsManager::CastPetSad(false);
  Cameras().SetCamera(kClinicCamera);
  co_await Seconds(kTimeToStepBack);
  currentSetup->staticPetModel->SetActive(false);
  Node* const stillBody = currentSetup->staticPetModel->Find("Body");
  Node* const body = currentSetup->petModel->Find("Body");
  for (const Ref<Node>& thing : currentSetup->worn) {
    if (!thing || !stillBody || !body) continue;
    // Under the still body first, the thing gets a pose relative to it. The second call keeps that
    // same local pose under the acting body, so a bandage stays on its spot though the two models
    // stand differently.
    thing->SetParent(*stillBody);
    thing->SetParent(*body, Node::Keep::LocalPose);
  }
  currentSetup->petModel->SetActive(true);
  EventsManager::CastCelebrate();
  panelVet->ShowPanelFinishGame(kFinishDelay);
  PlayVoice(SoundBank::voiceCool);
}

// Zero means that the phase is finished, while -1 never equals zero and so keeps the checks below
// from ending a phase that a tool must end. For Fuzzwick, phase 0 counts thorns, phase 1 wounds,
// and phase 2 gives -1.
int VetManager::PendingIn(int phase) const {
  if (!currentSetup) return -1;
  switch (currentSetup->pet) {
    case Pets::Fuzzwick:
      return phase == 0 ? Spike::count.totalAmount : phase == 1 ? Decal::count.totalAmount : -1;
    case Pets::Pebbo:
      return phase == 0 ? Decal::count.totalAmount : -1;
    case Pets::Harrup:
      return phase == 0   ? FuurObject::count.totalAmount
             : phase == 1 ? Flea::count.totalAmount
             : phase == 2 ? Decal::count.totalAmount
                          : -1;
    default:
      return -1;
  }
}

// A phase with nothing to do still says what it is about, and then gives way to the next.
void VetManager::EndWhenNothingLeft(int phase) {
  if (PendingIn(phase) != 0) return;
  const auto row = RowOf(currentSetup->pet, phase);
  // The wait is as long as the spoken line, or nothing when there is no sound manager.
  const float length = row && SoundManager::instance ? SoundManager::instance->LengthOf(row->voice.GetClip()) : 0;
  StartRoutine(DoEndAfter(phase, static_cast<float>(length)));
}

Routine VetManager::DoEndAfter(int phase, float seconds) {
  co_await Seconds(seconds);
  // Asked again after the wait, since the phase may have ended meanwhile or a new target may have
  // woken.
  if (currentPhase == phase && PendingIn(phase) == 0) NextPhase();
}

void VetManager::TargetLeft() {
  Delay(0, [this] {
    // Before the phase's line has been said, phaseBegun still lags behind and nothing is done
    // here; SetPhase makes the same check itself when it comes.
    if (currentSetup && phaseBegun == currentPhase && PendingIn(currentPhase) == 0) NextPhase();
  });
}

void VetManager::SendStep() { MinigamePanel::ReportStep(analyticsPhase++); }

}  // namespace bawl
