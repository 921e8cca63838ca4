// Runs the cake game: eggs and ingredients into the bowl, mixing, baking, building the cake piece by piece from the
// bar, and blowing out the candle. The phases run one way, and each change is announced on the bus.
//
// The kitchen is measured in metres. The phases are in cake_manager.cpp, the finger in cake_manager_touch.cpp and the
// microphone in cake_manager_blow.cpp.
#pragma once

#include <optional>

#include "app/data/structs.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "minigames/cake/cake_info.h"

namespace bawl {

class Animator;
class CakeElement;
class Camera;
class PanelCakeGame;
class ParticleSystem;
class ShakeEvent;

class CakeManager : public Component {
 public:
  using Pieces = std::vector<Ref<CakeElement>>;

  // The newest scene's.
  static inline Ref<CakeManager> instance;

  Structs::CakePhases currentPhase = Structs::CakePhases::None;
  const CakeInfo* cakeInfo = nullptr;
  Ref<PanelCakeGame> panelCake;
  Ref<Camera> cam;
  Ref<ShakeEvent> shaker;
  LayerMask collisionableLayerMask = 0;  // What a held piece slides over.
  LayerMask layerMask = 0;               // What a touch may pick in this phase.

  // The scene brings the eggs and exactly two ingredients; pieces from the bar join them.
  Pieces cakeElementsInScene;
  Ref<CakeElement> cakeBase, cakeCandles;
  Pieces cakeSyrups, cakeDecorations, cakeBabyDecorations, cakeToppings;

  Ref<Node> cuenco, portaTartas, molde;  // The bowl, the cake stand and the baking tin.
  Ref<Animator> varillas, horno;         // The whisk and the oven.
  Ref<ParticleSystem> cakeSteamVFX;
  Ref<Node> initPos;  // Where the cake stands.
  Ref<Node> animationDestination, animationDestination2, animationDestinationEgg;
  // Eggs and ingredients wait this far above their places, and come down when their phase begins.
  float yDistance = 20;
  float appearEffectTime = 2;
  Ease appearEffectEase = Ease::InOutSine;

  void SetupGame();
  void NextPhase();
  void NextCameraPhase();
  void SpawnIngredient(Structs::CakeElementTypes type);
  void SpawnEggs() { SpawnIngredient(Structs::CakeElementTypes::Eggs); }
  void SpawnDusts() { SpawnIngredient(Structs::CakeElementTypes::Ingredients); }
  // Takes an egg or an ingredient into the bowl. Anything else is ignored.
  void AnimCakeElement(Node& object);
  void CakeElementUsed(Node& object);
  CakeElement* GetCakeElementBy(const Node* object) const;

  // With no object, the piece that the last touch hit.
  void SelectObj(const Node* object);
  void DesselectObj();
  void NewCakePiece(CakeElement& piece);
  void SetCakeElementParent(CakeElement& piece);

  // Listens for a breath, or with a negative answer from the system waits for a tap.
  void Blow(int granted);

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenStarted() override { SetupGame(); }
  void WhenDestroyed() override;

  void RecordStep();
  void DeactivateObjects();
  void EnterPhase();
  Routine StartAnim(Ref<CakeElement> piece);
  Routine DoInitShake();
  void ShakeHandler(bool isShaking);
  Routine ShakeCoorutine();
  Routine DisableBowl();
  Routine DoInitBake();
  // Destroys a piece, if there is one, and strikes it from every list.
  void Discard(Ref<CakeElement> piece);

  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void Cast(const Ray& ray, LayerMask layers);
  CakeElement* PieceHit() const;
  void MoveByType();
  void Chase(Vec3 target);
  void SlideOverHit(Node& held, const RaycastHit& hit);
  void FitRing(Node& ring, const RaycastHit& hit);
  void FitCream(Node& cream, const Node& floor);
  Ref<CakeElement>& CreamSlotOf(const Node& cream);
  void Paint(Color color);
  void LandCandle(CakeElement& candle);

  Routine DoListen();
  Routine CheckAmplitude();
  Routine AlternativeForNoMicroPermission();
  void StopMicrophone();
  void OnBlowTorches();

  int currentCamera = 0;
  int analyticsPhase = 1;
  int _otherIndex = 0;  // Ingredients poured so far.

  bool _isShaking = false;
  bool hasBegunMixing = false;
  float _shakeTime = 1;

  Ray _ray;
  std::optional<RaycastHit> _hit;
  Ref<CakeElement> _cakeElement;  // Found by the last pick, movable or not.
  Ref<Node> _selected;            // What is being moved.
  float _distance = 0.25f;
  Vec3 _initScale{1};
  float tableHeight = 0;
  Ref<CakeElement> _bottomSirope, _midSirope, _topSirope;

  bool isListening = false;
};

}  // namespace bawl
