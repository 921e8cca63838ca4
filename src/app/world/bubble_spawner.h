// Blows a bubble now and then, from a pool, beginning two seconds after it first becomes active.
#pragma once

#include <optional>

#include "app/world/bubble.h"

namespace bawl {

class BubbleSpawner : public Component {
 public:
  Ref<Bubble> bubbleTemplate;  // On an assembled, inactive node.
  std::optional<TolvanePool::Pool<Bubble>> pool;

  void GeneratePool();
  void Take(float lifetime);
  // A bubble of another spawner is left to that one.
  void Disable(Bubble& bubble);

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void Init();
  Routine DoSpawn();

  Vec3 _initScale{1};
};

}  // namespace bawl
