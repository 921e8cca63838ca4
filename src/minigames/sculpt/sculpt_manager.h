// Runs the ice-sculpture game: one of the statues is chosen and shown, never the one of the last visit, and the child
// knocks the blocks off it with the hammer, chips the smaller pieces off with the chisel, and polishes it with the
// tear. Each phase has a camera and scene objects of its own, which are live only while it lasts.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class Animator;
class PanelSculptGame;
class SculptPiece;
class VirtualCamera;

class SculptManager : public Component {
 public:
  using Phase = Structs::SculptPhases;

  struct PhaseElements {
    Phase phase = Phase::None;
    Ref<VirtualCamera> cam;
    // Live only during the phase, such as its tool.
    std::vector<Ref<Node>> elements;

    // Shows or hides the elements, and makes the phase's camera the live one either way.
    void SetElements(bool active) const;
  };

  // The statue shown last, by its node's name.
  static constexpr const char* kLastSculptKey = "lastSculpt";

  // The newest scene's.
  static inline Ref<SculptManager> instance;

  Ref<PanelSculptGame> panelSculpt;
  // The badge put on every zone. Its name holds "TapZone", which is how a touch on it is known.
  Ref<Node> tapZonePrefab;
  std::vector<Ref<SculptPiece>> sculptPieces;
  Ref<SculptPiece> currentSculptPiece;
  Phase currentPhase = Phase::None;
  std::vector<PhaseElements> phases;
  int analyticsPhase = 1;
  Ref<Animator> tearAnim;

  void Setup();
  void SetRandomSculptPiece();
  void SaveCurrentSculpt();
  void ActiveCurrentSculpt();

  // Into the next phase; the last one, End, is entered once and never left.
  void NextPhase();
  // The same, but only while the game is still in `phase`: the last break of a phase lands a moment after its stroke,
  // by when the finish button may already have moved the game on.
  void FinishPhase(Phase phase);
  const PhaseElements* GetCurrentPhase() const;
  void AnalyticsStep();

 private:
  void WhenWoken() override;
  void WhenStarted() override { Setup(); }
  void EnterPhase();
};

}  // namespace bawl
