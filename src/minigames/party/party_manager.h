// Runs the beach party: six steps of decorating, each with its own shot, its own things to show and its handler,
// watched by the host, and then the host and a guest who walk to their places, turn to the camera and salute as the
// party song starts.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class BabySkinManager;
class BalloonsHandler;
class GarlandHandler;
class Onlooker;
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
    // Where the host watches this step from, seen by its camera beside what the child works on. Without one she stays
    // where she is.
    Ref<Node> hostSpot;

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
  // The host as she watches the steps. At the end `babyHost` takes her place and walks on from there.
  Ref<Onlooker> onlooker;
  // How fast the dolls' walk carries them at its own pace, so that their feet keep up with the ground.
  float toddlingSpeed = 1.6f;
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
  // The host claps for the step just done, then walks to where she watches the next one.
  Routine DoStroll(Ref<Node> spot);
  void HandOverHost();
  // Her feet keep pace with the ground when she covers `distance` in `seconds`; their own pace again at 0 seconds.
  void Pace(Node& doll, float distance, float seconds) const;

  Ref<Job> stroll;
};

}  // namespace bawl
