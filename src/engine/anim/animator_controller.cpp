/*
 * Turns a controller's JSON into states and transitions, where states point at clips and
 * transitions hold the indices of states. Load fetches the clip set that lies beside the text and
 * passes both to Parse, which reads every state before the first transition, because transitions
 * refer to states by name. A missing or unknown name throws, so a caller gets a finished
 * controller or none.
 */
#include "engine/anim/animator_controller.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/resources/resources.h"

namespace bawl {
namespace {

using Json = nlohmann::json;
using Test = AnimatorController::Condition::Test;

constexpr std::string_view kAnyState = "*";

AnimatorController::Condition ReadCondition(const Json& entry) {
  static const std::map<std::string, Test> kTests{
      {"fired", Test::Fired}, {"above", Test::Above}, {"below", Test::Below}, {"equal", Test::Equal}};
  const std::string parameter = entry.at("parameter"), test = entry.at("test");
  if (!kTests.contains(test)) throw std::runtime_error("there is no test named " + test);
  return {ParameterId(parameter), kTests.at(test), entry.value("value", 0.0f)};
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(Resources& resources, const std::string& path) {
  // Only the extension differs: "animators/cat.json" takes its clips from "animators/cat.glb".
  auto clips = resources.Load<ClipSet>(std::filesystem::path(path).replace_extension(".glb").string());
  if (!clips) throw std::runtime_error("its clips did not load");
  return Parse(resources.Read(path), std::move(clips));
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json,
                                                              std::shared_ptr<const ClipSet> clips) {
  const Json file = Json::parse(json);
  auto controller = std::make_shared<AnimatorController>(std::move(clips));

  for (const Json& entry : file.at("states")) {
    State& state = controller->states.emplace_back(entry.at("name").get<std::string>());
    state.blendParameter = ParameterId(entry.value("blendParameter", ""));
    // These are plain pointers into the clip set. They hold because the controller shares
    // ownership of the set and sees it as const, so its list of clips must not grow or be replaced
    // afterwards.
    for (const Json& clip : entry.at("clips")) state.clips.push_back(&controller->clips->Find(clip));
    if (state.clips.empty()) throw std::runtime_error("the state " + state.name + " has no clip");
  }
  if (controller->states.empty()) throw std::runtime_error("it has no state");

  const auto require = [&](const std::string& name) {
    if (const auto index = controller->FindState(name)) return *index;
    throw std::runtime_error("there is no state named " + name);
  };
  // The order of the file is kept, as it decides which of several open transitions wins.
  for (const Json& entry : file.at("transitions")) {
    Transition& transition = controller->transitions.emplace_back();
    // The star leaves `from` unset. Any other name has to be a state read above, so a misspelt one
    // fails at loading and not in play.
    if (const std::string from = entry.at("from"); from != kAnyState) transition.from = require(from);
    transition.to = require(entry.at("to"));
    transition.exitTime = entry.value("exitTime", 0.0f);
    transition.fade = entry.value("fade", 0.0f);
    for (const Json& condition : entry.value("conditions", Json::array())) {
      transition.conditions.push_back(ReadCondition(condition));
    }
  }
  return controller;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  if (found == states.end()) return std::nullopt;
  return found - states.begin();
}

}  // namespace bawl
