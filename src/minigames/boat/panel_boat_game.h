// The boat ride's panel. On top of what every minigame's does, it keeps the score label, shows each barrel taken as a
// small sum that rises and fades, sends a burst of barrel icons into the score, and holds the wind of the river.
#pragma once

#include "app/sound/held_sound.h"
#include "core/pool/pool.h"
#include "minigames/minigame_panel.h"

namespace bawl {

class CanvasGroup;
class Job;
class Label;
class Tween;

// One sum on its way up the screen: it springs up, rises, fades and goes back to its pool.
class OperationLabel : public TolvanePool::PooledComponent<OperationLabel> {
 public:
  static constexpr float kShowTime = 1.6f;

  Ref<Label> label;
  Ref<CanvasGroup> fade;
  Ref<class PanelBoatGame> panel;

  void SetSkin(Structs::Operations operation, int value);
  void Release();

 private:
  void WhenActivated() override { StartRoutine(Show()); }
  Routine Show();
};

class PanelBoatGame : public MinigamePanel {
 public:
  // The order of `interactions`.
  enum Hint { kTapHint, kSwipeHint };
  static constexpr float kPendingDelay = 0.2f;
  static constexpr float kLabelShift = 0.3f;  // Of the screen's width, for a boat in an outer lane.

  PanelBoatGame();

  Ref<Label> scoreLabel;
  Ref<Node> scorePunch;  // What swells when the score changes.
  int poolSize = 10;
  Ref<OperationLabel> operationLabelTemplate;
  // The wind over the river, for as long as the ride lasts.
  HeldSound wind;

  bool scoreWorking() const { return burstsInFlight > 0; }
  int pendingScore = -1;

  void Setup() override;
  void GeneratePool();
  OperationLabel& Take(Structs::Operations operation, int value);
  void UpdateScore(int currentScore);
  void ShowResources(int currentScore);
  void SetScore(int score, float delay);
  void Disable(OperationLabel& label);
  int LabelsInUse() const { return pool ? pool->UsedObjects() : 0; }

 private:
  void WhenActivated() override;
  void BeginPlay() override;
  void ActionPanelFinishGameExit() override;
  void ActionPanelExitGameAgree() override;
  Routine ShowInteractions();
  Routine DOSetScore(int score, float delay);
  void BurstArrived(int currentScore);
  // Sets the text with a punch, and drops any update that was waiting to be shown.
  void ShowScore(int score);
  Vec3 BurstStart() const;

  int burstsInFlight = 0;
  Ref<Job> delayedScore;
  Ref<Tween> punch;
  std::optional<TolvanePool::Pool<OperationLabel>> pool;
};

}  // namespace bawl
