// The jewel box: it opens, its recesses are covered one by one, and the child slides each loose gem into the recess
// of its shape; a gem that does not fit flies home. Full, the box closes and the game is won. A gem that fits glows
// after a while of idling.
#pragma once

#include <optional>
#include <vector>

#include "app/data/structs.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace bawl {

class Jewell;
class JewellContainer;
class PanelJewellsGame;
class ParticleSystem;

class JewellsManager : public Component {
 public:
  static inline Ref<JewellsManager> instance;

  Ref<PanelJewellsGame> panelJewellsGame;
  Ref<Node> boxTap;  // The lid: turned -90 about x when open.
  LayerMask jewellLayer = 0;
  Ref<ParticleSystem> openBoxVFX, closeBoxVFX, successVFX;
  std::vector<Ref<JewellContainer>> jewellContainers;
  std::vector<Ref<Jewell>> jewells;
  int currentCamera = 0;
  Structs::JewellPhases currentPhase = Structs::JewellPhases::None;
  bool canEnterJewell = true;
  int analyticsPhase = 1;

  void NextPhase();
  bool CheckFill();
  void CheckFinishGame();
  // Refuses drops for a moment after one has been looked at.
  void ResetEnterJewell();
  void PlaySuccessVFX(Vec3 position);

  const Jewell* held() const { return _jewell.Get(); }
  const Jewell* glowing() const { return _showingFXs ? _jewellVFX.Get() : nullptr; }

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenStarted() override;
  void Shuffle();
  void OnUpdate();
  void Pick();
  void Drag();
  void Drop();
  void ShowRandomMatch();
  void NextCamera();

  Ray _ray;
  std::optional<RaycastHit> _hit;
  Ref<Jewell> _jewell;
  float _timeShowFXs = 0;
  bool _showingFXs = false;
  Ref<Jewell> _jewellVFX;
  Ref<Job> reopening;
};

}  // namespace bawl
