// Runs the beach party: six steps of decorating, each with its own shot, its own things to show and its handler, and
// then the host and a guest who walk in, turn to the camera and salute as the party song starts.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class BabySkinManager;
class BalloonsHandler;
class GarlandHandler;
class PanelPartyGame;
class PartyHandler;
class SandCastleHandler;
class TablesHandler;
class VirtualCamera;

class PartyManager : public Component {
 public:
  // What a step shows while it lasts, and from where.
  struct PhaseElements {
    Structs::PartyPhases phase{};
    Ref<VirtualCamera> cam;
    std::vector<Ref<Node>> elements;

    // Shown, the step's camera goes live too.
    void SetElements(bool active) const;
  };

  // Those who may come to the party, besides the host.
  static constexpr Structs::Babies kGuests[] = {Structs::Babies::Pimbra,   Structs::Babies::Zibbet,
                                                Structs::Babies::Tusselle, Structs::Babies::Kivvia,
                                                Structs::Babies::Wrenaby,  Structs::Babies::Yolpa};
  static constexpr Structs::Babies kHost = Structs::Babies::Selkwyn;

  // The newest scene's.
  static inline Ref<PartyManager> instance;

  Ref<PanelPartyGame> panelParty;
  Structs::PartyPhases currentPhase = Structs::PartyPhases::None;
  Ref<GarlandHandler> garlandHandler;
  Ref<TablesHandler> tablesHandler;
  Ref<BalloonsHandler> balloonsHandler, balloons2Handler;
  Ref<SandCastleHandler> sandCastleHandler, sandCastle2Handler;
  std::vector<PhaseElements> phases;
  Ref<BabySkinManager> babyHost, babyGuest;
  Ref<Node> hostTarget, guestTarget;
  float endPartyDuration = 4;
  int analyticsPhase = 1;

  // The start button: the first step begins half a second later.
  void InitGame();
  void InitSetups();
  // Confirms the step and begins the next, or at the last one the closing scene.
  void NextPhase();
  PhaseElements* GetCurrentPhase();
  void FinishGame();
  void Setup() { currentPhase = Structs::PartyPhases::None; }

  // Throws unless the scene can be played through: as many bar buttons as every step has choices, every castle
  // standing in its zone, and no step with more than one set of things to show.
  void CheckScene() const;

 private:
  void WhenWoken() override;
  void WhenStarted() override { SetSkins(); }

  void SetSkins();
  void StartStep();
  void WalkIn(BabySkinManager& doll, const Node& target, bool isHost);
};

}  // namespace bawl
