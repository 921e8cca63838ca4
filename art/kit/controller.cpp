/*
 * Fills in the states and ways of a controller, handing back the object each time so that calls
 * can be chained. Reaction and While look up the first state before they add their own, so one
 * must have been added already: `at` throws on an empty list.
 */
#include "art/kit/controller.h"

namespace bawl::art {

Controller::Way& Controller::Way::AtEnd(float share) {
  exitTime = share;
  return *this;
}

Controller::Way& Controller::Way::Fade(float seconds) {
  fade = seconds;
  return *this;
}

Controller::Way& Controller::Way::Needs(Condition condition) {
  conditions.push_back(std::move(condition));
  return *this;
}

Controller& Controller::Blend(std::string state, std::string parameter, std::vector<Clip> clips) {
  states.push_back({std::move(state), std::move(clips), std::move(parameter)});
  return *this;
}

Controller& Controller::Reaction(const Clip& clip, const std::string& trigger) {
  Go(kAnyState, clip.name).On(trigger).Fade(0.12f);
  // This way has no condition, only an exit time of 1, so the clip plays through once before it
  // leads back.
  Go(clip.name, states.at(0).name).AtEnd();
  return State(clip);
}

Controller& Controller::While(const Clip& clip, const std::string& flag) {
  Go(states.at(0).name, clip.name).If(flag);
  Go(clip.name, states.at(0).name).Unless(flag);
  return State(clip);
}

}  // namespace bawl::art
