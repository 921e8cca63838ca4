// The base of every minigame's panel. It takes a run from the start popup to the finish or the exit, reports how the
// run ended, and shows one hint at a time. A minigame describes itself with Traits and says what starting means.
#pragma once

#include <optional>

#include "app/data/structs.h"
#include "app/sound/held_sound.h"
#include "app/sound/sound_bank.h"
#include "core/ui/panel_transitions.h"

namespace bawl {

class MinigamePanel : public PanelTransitions {
 public:
  struct Traits {
    Structs::MiniGames minigame;
    Structs::Babies host;  // Whose fun the game restores.
    // Without any, the music that is playing goes on.
    std::optional<SoundClip> music;
    std::optional<SoundBank::LocalizeAudioClip> greeting;
    SoundClip (*praise)() = SoundBank::GetRandomNiceClip;
    bool reportsRuns = true;
  };

  // The hints, each shown by activating it.
  std::vector<Ref<Node>> interactions;
  float startTime = 0;
  bool hasCompletedGame = false;

  // Called by the minigame's manager before the first frame.
  virtual void Setup();
  void ShowPanelInitGame();
  void ShowPanelExitGame(float delay);
  // The win. A run ends once: a second call, however it comes, changes nothing.
  void ShowPanelFinishGame(float delay);
  // The close button.
  void FinishButton() { ShowPanelExitGame(0); }

  // These hide every other hint, so no group, or an index outside the list, hides them all.
  void ShowInteraction(const Node* group);
  void ShowInteraction(int index);
  void ShowInteraction(int index, float delay) { StartRoutine(DoShowWithDelay(index, delay)); }
  void HideInteractions() { ShowInteraction(nullptr); }

  // Tells the analytics how far the child has come.
  static void ReportStep(int step);

 protected:
  explicit MinigamePanel(const Traits& traits) : traits(traits) {}

  virtual void BeginPlay() = 0;
  // From now on the world hears the finger. The start tap opens it; a game that begins elsewhere opens it there.
  void OpenWorld();
  virtual bool PressHidesHints() const { return true; }

  virtual void ActionPanelInitGameStart();
  virtual void ActionPanelFinishGameExit();
  virtual void ActionPanelExitGameAgree();
  Routine DoShowDelay(Ref<Node> popup, float delay);

  void WhenActivated() override;
  void WhenDestroyed() override;

 private:
  void ActionPanelFinishGameRepeat();
  void ActionPanelExitGameCancel();
  void OnUpdate();
  Routine DoShowWithDelay(int index, float delay);
  template <class Ending>
  void Report() const;

  Traits traits;
  // The win's fanfare and praise, which end with the game's scene if the child leaves while they sound.
  HeldSound fanfare, praise;
  // Whom the run is with, from its start: by the time the scene goes, the director may have moved on.
  std::optional<Structs::Babies> doll;
};

}  // namespace bawl
