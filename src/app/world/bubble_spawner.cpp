/*
 * Builds the pool from a copy of the template, then runs an endless routine that waits a random
 * time and sends out a bubble. Bubbles come back through the explosion event, which releases them
 * to the pool and switches them off until they are taken again.
 */
#include "app/world/bubble_spawner.h"

#include "app/data/game_settings.h"
#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/random.h"

namespace bawl {
namespace {

constexpr float kTimeToStart = 2;
constexpr float kStep = 0.1f;
// Bubbles are born all the time, so they must stay well under the music.
constexpr float kBirthVolume = 0.3f;

}  // namespace

void BubbleSpawner::GeneratePool() {
  Node& original = bubbleTemplate->node().Copy(node()).SetActive(false);
  _initScale = original.LocalScale();
  pool.emplace(original.Require<Bubble>());
  pool->SetSize(GameSettings::Instance()->worldSettings.bubblePoolSize);
}

void BubbleSpawner::Take(float lifetime) {
  Bubble& bubble = *pool->Take(true);
  // The scale must be restored before Setup, which reads it as the bubble's full size.
  bubble.node().SetActive(true).SetLocalPosition(Vec3(0)).SetRotation(kNoRotation).SetLocalScale(_initScale);
  bubble.Setup(lifetime);
  PlaySound(SoundBank::bubbleBirth, kBirthVolume);
}

void BubbleSpawner::Disable(Bubble& bubble) {
  // Listening begins on activation, but the pool is made two seconds after the start, so an event
  // may find no pool yet.
  if (pool && pool->Release(bubble)) bubble.DisableObject();
}

void BubbleSpawner::WhenActivated() { ListenWhileActive(EventsManager::OnExplodedBubble, &BubbleSpawner::Disable); }

void BubbleSpawner::WhenStarted() { Delay(kTimeToStart, &BubbleSpawner::Init); }

void BubbleSpawner::Init() {
  GeneratePool();
  StartRoutine(DoSpawn());
}

Routine BubbleSpawner::DoSpawn() {
  const GameSettings::WorldSettings& settings = GameSettings::Instance()->worldSettings;
  while (true) {
    const float next = random().Range(settings.bubbleSpawnTimeMin, settings.bubbleSpawnTimeMax);
    float waited = 0;
    do {
      // The wait goes in steps of 0.1 real seconds and is rounded up to a whole step: a draw of
      // 0.25 takes three steps, 0.3 seconds.
      waited += kStep;
      co_await RealSeconds(kStep);
    } while (waited < next);
    Take(random().Range(settings.bubbleMinDuration, settings.bubbleMaxDuration));
  }
}

}  // namespace bawl
