#pragma once

#include <chrono>

#include "engine/scene/component.h"

namespace bawl {

struct BabyInfo;

// Lets the dolls' needs fall for the time the child was away. Needs never fall while the child is watching.
class TimeManager : public Component {
 public:
  static inline Ref<TimeManager> instance;

  // The time since any doll's needs last changed; negative if the device's clock was set back.
  std::chrono::seconds currentTime() const;
  // Applies the whole minutes of that time to every doll's record, saves and raises OnCheckTime.
  void CheckTime();
  // Whether the doll was made happy so lately that its needs hold. What it is spared is forgiven, not put off.
  bool CheckBlockTime(const BabyInfo& baby) const;

 private:
  void WhenWoken() override { instance = this; }
};

}  // namespace bawl
