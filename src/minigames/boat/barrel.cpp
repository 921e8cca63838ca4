/*
 * Sends barrels down the river and works their sums into the ride's score. The spawner runs one
 * routine for each lane, which waits a random time, draws an operation and dresses a pooled barrel
 * with it. The barrel drifts by a tween until it reaches the river's end or the boat meets it;
 * both ways lead through EndBarrel, which gives it back to the pool. The pool must be generated
 * before the first barrel is taken, and the ride's score, tuning and panel are reached through
 * BoatManager.
 */
#include "minigames/boat/barrel.h"

#include "app/sound/sound_manager.h"
#include "core/ui/children_text.h"
#include "engine/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"
#include "minigames/boat/boat_info.h"
#include "minigames/boat/boat_manager.h"
#include "minigames/boat/panel_boat_game.h"

namespace bawl {
namespace {

using Structs::BoatPositions;
using Structs::Operations;

// Barrels appear this far ahead of the boat, and are gone this far behind it.
constexpr float kRiverStart = 10;
constexpr float kRiverEnd = -10;
constexpr float kBreakVolume = 0.7f;
const Vec3 kSplashOffset{0.35f, 0, 0};

BoatManager& Ride() { return *BoatManager::instance; }

// From its start, even if this barrel's last one still sounds.
void Sound(HeldSound& sound, SoundClip clip, float volume) {
  sound.Stop();
  sound.Play(clip, volume, false);
}

}  // namespace

void Barrel::Setup(Operations newOperation, int newValue, BoatPositions lane) {
  // Hidden while it is dressed, so that a reused barrel does not show its old place or label.
  // AnimBarrel shows it once it is placed.
  node().SetActive(false);
  operation = newOperation;
  value = newValue;
  barrelPos = lane;
  SetSkin();
  AnimBarrel();
}

void Barrel::SetSkin() {
  label->SetText(boat::Sign(operation) + std::to_string(value));
  label->SetColor(Ride().boatInfo->GetColor(operation));
}

void Barrel::AnimBarrel() {
  const BoatInfo& info = *Ride().boatInfo;
  node().SetPosition({kRiverStart, 0, info.LaneOffset(barrelPos)});
  node().SetActive(true);
  // Distance over speed keeps the drift even: 20 units at a speed of 3 take about 6.7 seconds.
  barrelTween = Tweens()
                    .To(Along(Axis::X, PositionOf(node())), kRiverEnd, (kRiverStart - kRiverEnd) / info.speed)
                    .SetEase(Ease::Linear)
                    .OnComplete([this] { EndBarrel(); });
}

void Barrel::GetBarrel() {
  // Comes before EndBarrel, while the barrel still lies where the splash has to appear.
  ApplyOperation();
  EndBarrel();
  Ride().SetAnalyticsStep();
  Ride().ReactToBarrel(operation == Operations::Sum || operation == Operations::Multiply);
}

void Barrel::ApplyOperation() {
  BoatManager& ride = Ride();
  ride.score = boat::ApplyOperation(ride.score, operation, value);
  PanelBoatGame& panel = *ride.panelBoat;
  panel.Take(operation, value);
  if (operation == Operations::Sum || operation == Operations::Multiply) {
    panel.ShowResources(ride.score);
    Sound(chime, SoundBank::getPacifiers, 1);
  } else {
    panel.UpdateScore(ride.score);
  }
  // The copy goes under the spawner and not the barrel, which is about to be hidden.
  Node& splash = splashTemplate->Copy(spawner->node());
  splash.SetPosition(node().Position() + kSplashOffset).SetEuler({-90, 0, 0}).SetActive(true);
  Sound(breaking, SoundBank::breakBarrel, kBreakVolume);
}

void Barrel::EndBarrel() {
  // After a hit the tween is still running; left alone, it would end the barrel a second time.
  if (barrelTween) barrelTween->Kill();
  node().SetActive(false);
  spawner->Disable(*this);
}

void BarrelSpawner::GeneratePool() {
  Barrel& base = barrelTemplate->node().Copy(node()).SetActive(false).Require<Barrel>();
  pool.emplace(base);
  pool->SetSize(poolSize);
}

void BarrelSpawner::InitSpawners() {
  // Set before the routines start, because their loops test it.
  working = true;
  for (const BoatPositions lane : {BoatPositions::Bot, BoatPositions::Mid, BoatPositions::Top}) {
    StartRoutine(DoSpawnBarrels(lane));
  }
}

Routine BarrelSpawner::DoSpawnBarrels(BoatPositions lane) {
  const BoatInfo& info = *Ride().boatInfo;
  const BoatInfo::SpawnInfo& spawn = *info.GetSpawn(lane);
  while (working) {
    co_await Seconds(spawn.time(random()));
    // The ride may have ended during the wait, and nothing comes after its end.
    if (!working) break;
    // The score is read after the wait, so the draw fits the score at the moment the barrel
    // appears.
    const BoatInfo::OperationValue& entry = info.GetRandomOperation(Ride().score, random());
    Take(entry.operation, entry.value(random()), lane);
  }
  co_await EndOfFrame();
}

Barrel& BarrelSpawner::Take(Operations operation, int value, BoatPositions lane) {
  Barrel& barrel = *pool->Take(true);
  barrel.node().SetParent(node());
  barrel.spawner = *this;
  barrel.Setup(operation, value, lane);
  return barrel;
}

void BarrelSpawner::Disable(Barrel& barrel) { pool->Release(barrel); }

}  // namespace bawl
