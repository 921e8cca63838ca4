// Runs the boat ride: Kivvia steers down a river of three lanes while barrels of sums float towards her. Each barrel
// she touches works its sum on the score. When the time is up no more barrels come, the boat comes back to the middle
// lane, an island slides in and the boat docks at its jetty.
//
// The river runs along x, barrels coming from +x; its lanes lie along z, and +z is the child's left.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class BabySkinManager;
class BarrelSpawner;
class BoatController;
class PanelBoatGame;
class ScrollingTexture;
class Tween;
struct BoatInfo;

class BoatManager : public Component {
 public:
  // The ride's stages, for whoever watches it.
  enum class Phase { Waiting, Riding, Draining, Returning, Docking, Docked };

  // The newest scene's.
  static inline Ref<BoatManager> instance;

  Ref<PanelBoatGame> panelBoat;
  const BoatInfo* boatInfo = nullptr;
  Ref<BoatController> boatController;
  Ref<Node> boyas;  // The buoys and the pines of the banks, which pass by.
  Ref<Tween> boyasTween;
  // The river's surface, and the length of water that its texture covers once.
  Ref<ScrollingTexture> waterFloor;
  float waterTile = 4;
  Ref<BarrelSpawner> spawner;
  Ref<Node> island;
  Ref<BabySkinManager> babySkinManager;
  // Things that flow with the river while it flows: the wake and the ice floes.
  std::vector<Ref<Node>> flowing;

  int score = 0;
  int analyticsPhase = 1;
  Phase phase = Phase::Waiting;

  void InitGame();
  void InitSetups();
  void EndPhase();
  void StopAll();
  void FinishGame();
  void SetAnalyticsStep();
  void AnimBoyas();
  // Kivvia turns round from the wheel to the child at a barrel taken: clapping for one that adds to the score.
  void ReactToBarrel(bool gain);

 private:
  void WhenWoken() override;
  void WhenStarted() override;
  void WhenDeactivated() override;
  Routine DoWaitTimeToEnd();
  Routine DoDock();
  // Kivvia at the wheel: now and then she looks round at the child.
  Routine DoWatch();
  Routine DoLookRound(bool claps);
  // Turns her on the deck: towards the child, or back to the wheel.
  void TurnKivvia(bool towardsChild, float seconds);

  Ref<Job> lookingRound;
  Ref<Tween> kivviaTurn;
};

}  // namespace bawl
