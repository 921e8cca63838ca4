/*
 * Keeps a shared list of active alterations and, when one is added or ended, picks the winner
 * afresh and writes its scale to the engine's Time. Timed alterations end themselves through a
 * task on the scenes' host. Attach has to come before the first start, as an empty Service throws
 * when used.
 */
#include "core/time/time_scale_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr float kFixedStep = 0.02f;

Task<> CountDown(int milliseconds, std::function<void()> onFinish) {
  if (milliseconds > 0) co_await RealSeconds(milliseconds / 1000.0);
  onFinish();
}

}  // namespace

void TimeScaleManager::TimeAlteration::StartTimer(std::function<void()> onFinish) const {
  if (duration < 0) return log::Warn("Tried to start the timer on an infinite time alteration! Returning.");
  engine->scenes().Host().StartTask(CountDown(static_cast<int>(duration * 1000), std::move(onFinish)));
}

std::shared_ptr<TimeScaleManager::TimeAlteration> TimeScaleManager::StartAlteration(float targetTimeScale,
                                                                                    float duration,
                                                                                    TimeScaleLayer layer) {
  auto alteration = std::make_shared<TimeAlteration>(targetTimeScale, duration, layer);
  activeAlterations->push_back(alteration);
  ApplyWinner();
  // The lambda holds a shared_ptr, so the alteration lives until its timer fires; if it was ended
  // by hand before then, EndAlteration finds nothing to erase and leaves the scale alone.
  if (duration >= 0) alteration->StartTimer([alteration] { EndAlteration(alteration); });
  return alteration;
}

void TimeScaleManager::EndAlteration(const std::shared_ptr<TimeAlteration>& target) {
  if (std::erase(*activeAlterations, target) > 0) ApplyWinner();
}

void TimeScaleManager::EndAllAlterations() {
  while (!activeAlterations->empty()) EndAlteration(std::shared_ptr(activeAlterations->back()));
}

bool TimeScaleManager::IsPaused() {
  return std::ranges::count(*activeAlterations, TimeScaleLayer::Pause, &TimeAlteration::Layer) > 0;
}

void TimeScaleManager::ApplyWinner() {
  // Pairs compare the layer first, then the negated intensity. A Pause at 0 beats an Effect at 3,
  // although 3 is farther from 1; between two Effects, 3 (ranked -2) beats 0.5 (ranked -0.5).
  const auto rank = [](const auto& alteration) { return std::pair(alteration->Layer(), -alteration->Intensity()); };
  const auto winner = std::ranges::min_element(*activeAlterations, {}, rank);
  Time& time = engine->time();
  time.scale = winner == activeAlterations->end() ? 1 : (*winner)->TimeValue();
  // The step shrinks with the scale: at 0.5 it is 0.5 * 0.02 = 0.01.
  time.fixedStep = time.scale * kFixedStep;
}

}  // namespace bawl
