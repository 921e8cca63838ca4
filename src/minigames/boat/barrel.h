// The barrels that float down the river, each with a sum on it, and the spawner that sends them, lane by lane.
#pragma once

#include "app/data/structs.h"
#include "app/sound/held_sound.h"
#include "core/pool/pool.h"

namespace bawl {

class BarrelSpawner;
class ChildrenText3D;
class Tween;

class Barrel : public TolvanePool::PooledComponent<Barrel> {
 public:
  // What the boat knows a barrel by.
  static constexpr const char* kTag = "Tears";

  Ref<ChildrenText3D> label;
  Ref<Node> splashTemplate;  // Copied where the barrel bursts; the copy removes itself.
  Ref<BarrelSpawner> spawner;
  Structs::BoatPositions barrelPos = Structs::BoatPositions::Mid;
  Structs::Operations operation = Structs::Operations::Sum;
  int value = 0;
  Ref<Tween> barrelTween;
  // Its burst and its chime, which go with the ride's scene.
  HeldSound breaking, chime;

  void Setup(Structs::Operations newOperation, int newValue, Structs::BoatPositions lane);
  void SetSkin();
  void AnimBarrel();
  // The boat has met it.
  void GetBarrel();
  void ApplyOperation();
  void EndBarrel();
};

class BarrelSpawner : public Component {
 public:
  Ref<Barrel> barrelTemplate;
  int poolSize = 10;
  bool working = false;

  void GeneratePool();
  void InitSpawners();
  void StopSpawners() { working = false; }
  Barrel& Take(Structs::Operations operation, int value, Structs::BoatPositions lane);
  void Disable(Barrel& barrel);
  int BarrelsOnRiver() const { return pool ? pool->UsedObjects() : 0; }

 private:
  void WhenStarted() override { GeneratePool(); }
  Routine DoSpawnBarrels(Structs::BoatPositions lane);

  std::optional<TolvanePool::Pool<Barrel>> pool;
};

}  // namespace bawl
