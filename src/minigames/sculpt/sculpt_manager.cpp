/*
 * Chooses a statue when the scene starts and then takes the game through its phases. The panel
 * moves it on through NextPhase, and the statue and the tear through FinishPhase, which ignores a
 * call for a phase already left. Each move puts away the old phase's elements, brings up the new
 * one's and then sets up the hints, buttons and badges. The chosen statue's name is kept in the
 * preferences for the next visit.
 */
#include "minigames/sculpt/sculpt_manager.h"

#include "app/sound/sound_manager.h"
#include "core/enum_names.h"
#include "core/events/events_manager.h"
#include "core/util/gauges.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "home/cameras/camera_manager.h"
#include "minigames/sculpt/panel_sculpt_game.h"
#include "minigames/sculpt/sculpt_piece.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace bawl {
namespace {

constexpr const char* kNoSculpt = "none";
constexpr float kFinishDelay = 3;

}  // namespace

void SculptManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "sculptPhase", [this] { return ToInt(currentPhase); });
  // The statue's place in the list, counted from 0; with none chosen it is the length of the list.
  Gauges::Publish(*this, "sculptStatue", [this] {
    return static_cast<double>(std::ranges::find(sculptPieces, currentSculptPiece) - sculptPieces.begin());
  });
  Gauges::Publish(*this, "sculptBroken", [this] {
    return currentSculptPiece ? currentSculptPiece->currentBlocks + currentSculptPiece->currentIces : 0;
  });
  // The counter holds the next step to report, so one less is the number reported so far.
  Gauges::Publish(*this, "sculptStep", [this] { return analyticsPhase - 1; });
}

void SculptManager::PhaseElements::SetElements(bool active) const {
  for (const Ref<Node>& element : elements) {
    if (element) element->SetActive(active);
  }
  CameraManager::instance->SetCamera(cam);
}

void SculptManager::Setup() {
  panelSculpt->Setup();
  SetRandomSculptPiece();
  ActiveCurrentSculpt();
  currentPhase = Phase::None;
}

void SculptManager::SetRandomSculptPiece() {
  const std::string last = engine().platform().preferences.GetString(kLastSculptKey, kNoSculpt);
  std::vector<Ref<SculptPiece>> candidates;
  for (const Ref<SculptPiece>& piece : sculptPieces) {
    // On the first visit there is no saved name, and every statue is a candidate.
    if (last == kNoSculpt || piece->node().name != last) candidates.push_back(piece);
  }
  // With a single statue, the one shown last is all there is.
  if (candidates.empty()) candidates = sculptPieces;
  if (candidates.empty()) return;
  currentSculptPiece = random().Pick(candidates);
  SaveCurrentSculpt();
}

void SculptManager::SaveCurrentSculpt() {
  engine().platform().preferences.SetString(kLastSculptKey, currentSculptPiece->node().name);
}

void SculptManager::ActiveCurrentSculpt() {
  for (const Ref<SculptPiece>& piece : sculptPieces) {
    // Statues are matched by node name, so two with the same name would be shown together. Names
    // have to differ for the choice of the last visit to be left out correctly, too.
    piece->node().SetActive(currentSculptPiece && piece->node().name == currentSculptPiece->node().name);
  }
  if (currentSculptPiece && currentSculptPiece->icon) currentSculptPiece->icon->SetActive(true);
}

const SculptManager::PhaseElements* SculptManager::GetCurrentPhase() const {
  const auto found = std::ranges::find(phases, currentPhase, &PhaseElements::phase);
  return found == phases.end() ? nullptr : &*found;
}

void SculptManager::NextPhase() {
  if (currentPhase == Phase::End) return;
  // Leaving comes first because SetElements sets the camera even when it hides: the entering
  // phase's camera then has the last word. A phase without an entry leaves the camera on the phase
  // before it.
  if (const PhaseElements* leaving = GetCurrentPhase()) leaving->SetElements(false);
  // The phases' values must follow one another without gaps in the order of play, with End last.
  currentPhase = static_cast<Phase>(ToInt(currentPhase) + 1);
  if (const PhaseElements* entering = GetCurrentPhase()) entering->SetElements(true);
  EnterPhase();
}

void SculptManager::FinishPhase(Phase phase) {
  if (currentPhase == phase) NextPhase();
}

void SculptManager::EnterPhase() {
  SculptPiece& statue = *currentSculptPiece;
  switch (currentPhase) {
    case Phase::Hammer:
      statue.SetCurrentBlockAnim();
      panelSculpt->ShowInteraction(PanelSculptGame::kHammerHint);
      break;
    case Phase::Chisel:
      // The blocks are off: stars burst, and Brimmory claps.
      EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
      statue.SetCurrentIceAnim();
      panelSculpt->ShowInteraction(PanelSculptGame::kChiselHint);
      break;
    case Phase::Tear:
      EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
      // The hammer and the chisel report a step for each stroke; the tear has no strokes, so its
      // step is reported on entering.
      AnalyticsStep();
      panelSculpt->HideColorLabel();
      tearAnim->node().SetActive(true);
      panelSculpt->buttonFinish->SetActive(false);
      panelSculpt->buttonTear->SetActive(true);
      panelSculpt->ShowInteraction(PanelSculptGame::kTearHint);
      break;
    case Phase::End:
      SoundManager::instance->PlaySfx(SoundBank::GetRandomNiceClip(), false, 1);
      panelSculpt->ShowPanelFinishGame(kFinishDelay);
      break;
    default:
      break;
  }
}

// The first step reported is 1, the next 2, and so on through all the phases without starting
// again.
void SculptManager::AnalyticsStep() { MinigamePanel::ReportStep(analyticsPhase++); }

}  // namespace bawl
