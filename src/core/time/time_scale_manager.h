// The only code that sets the time scale. Callers start alterations and end them; of those active, the lowest layer
// wins, and within it the one farthest from normal speed, the older on a tie.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "core/run_state.h"

namespace bawl {

class Engine;

class TimeScaleManager {
 public:
  enum class TimeScaleLayer { System, Ad, Pause, Effect };
  static constexpr float kUntilEnded = -1;

  class TimeAlteration {
   public:
    TimeAlteration(float timeValue, float duration, TimeScaleLayer layer)
        : timeValue(timeValue), duration(duration), layer(layer) {}

    float TimeValue() const { return timeValue; }
    // In real seconds; negative until it is ended.
    float Duration() const { return duration; }
    TimeScaleLayer Layer() const { return layer; }
    float Intensity() const { return std::abs(1 - timeValue); }
    void StartTimer(std::function<void()> onFinish) const;

   private:
    float timeValue;
    float duration;
    TimeScaleLayer layer;
  };

  // An alteration that ends with this object, so that no way out of a popup or an ad can leave the game paused.
  class Hold {
   public:
    Hold(float timeScale, TimeScaleLayer layer) : alteration(StartAlteration(timeScale, kUntilEnded, layer)) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { EndAlteration(alteration); }

   private:
    std::shared_ptr<TimeAlteration> alteration;
  };

  static void Attach(Engine& running) { engine.Attach(running); }

  static std::shared_ptr<TimeAlteration> StartAlteration(float targetTimeScale, float duration, TimeScaleLayer layer);
  // Does nothing unless it is active.
  static void EndAlteration(const std::shared_ptr<TimeAlteration>& target);
  static void EndAllAlterations();
  static bool IsPaused();
  // Forgets every alteration and leaves the time scale as it is.
  static void GameplayCleanup() { activeAlterations->clear(); }

 private:
  static void ApplyWinner();

  static inline Service<Engine> engine;
  static inline RunState<std::vector<std::shared_ptr<TimeAlteration>>> activeAlterations;
};

}  // namespace bawl
