// Runs the vet: the child chooses one of three pets, and treats it in three phases, each with its own tools, until
// Zibbet claps and the pet cheers. The tools end their phase by calling NextPhase.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class PanelVetGame;
class VirtualCamera;

class VetManager : public Component {
 public:
  // The newest scene's.
  static inline Ref<VetManager> instance;

  // The objects shown only during one phase: its tools.
  struct GroupOfElements {
    int phase = 0;
    std::vector<Ref<Node>> elements;
    void ShowElements() const;
    void HideElements() const;
  };

  struct VetSetup {
    Structs::Pets pet{};
    int phases = 3;
    Ref<Node> petModel;        // Acts: sad, then cheering.
    Ref<Node> staticPetModel;  // Holds still under the tools, on the layer kAnimal.
    Ref<VirtualCamera> cam;    // The close-up.
    Ref<Node> items;           // Thorns, wounds and fur clumps; they count themselves as they wake.
    std::vector<Ref<Node>> interactions;
    // What is put on the still model and stays on the pet as it cheers: at the end it goes onto the acting pet's
    // body, where it lay on the still one's.
    std::vector<Ref<Node>> worn;
    std::vector<GroupOfElements> phaseElements;
  };

  Ref<PanelVetGame> panelVet;
  std::vector<VetSetup> vetSetups;
  const VetSetup* currentSetup = nullptr;
  // 0 to 2 treat, 3 is the end; surplus completions go past it, where nothing more happens.
  int currentPhase = 0;
  int analyticsPhase = 1;

  void SetPet(Structs::Pets pet);
  // The running phase is done.
  void NextPhase();
  // Starts the closing at once.
  void EndSequence();
  // A target that went before it was done has left its count: the running phase may have nothing left to do.
  void TargetLeft();

  bool IsClosing() const { return closing; }
  // Lays the thorns and wounds on the pets' fur and scatters Harrup's clumps, while each still model is briefly shown.
  void ScatterFur();
  // What is left to do in the running phase: thorns, wounds, clumps, fleas or spots; -1 where a tool ends it.
  int TargetsLeft() const { return PendingIn(currentPhase); }

 private:
  void WhenWoken() override { instance = *this; }
  void WhenStarted() override;

  // Voice, hint and analytics step of the phase that began 0.5 s before. It acts on that phase, whatever has
  // happened since, so two completions in quick succession give each phase its own line and the end its closing once.
  void SetPhase(int phase);
  // The treatment targets left in a phase that counts them; -1 for one that a tool ends by itself.
  int PendingIn(int phase) const;
  void EndWhenNothingLeft(int phase);
  Routine DoOpening();
  Routine DoClosing();
  Routine DoEndAfter(int phase, float seconds);
  void SendStep();

  bool closing = false;
  int phaseBegun = -1;  // The phase whose line has been said.
};

}  // namespace bawl
