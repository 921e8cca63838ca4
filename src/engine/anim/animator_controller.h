// A state machine over clips, as read from "animators/<name>.json". It is shared by all the animators that run it.
#pragma once

#include <optional>

#include "engine/anim/clip_set.h"
#include "engine/anim/parameter_id.h"

namespace bawl {

struct AnimatorController {
  struct State {
    std::string name;
    // More than one make a blend: they are spread evenly over 0..1 of the parameter, and keep in step.
    std::vector<const AnimationClip*> clips{};
    ParameterId blendParameter{};
  };
  struct Condition {
    enum class Test { Fired, Above, Below, Equal };

    ParameterId parameter;
    Test test = Test::Fired;
    float value = 0;
  };
  struct Transition {
    std::optional<size_t> from;  // None: from every state but `to`.
    size_t to = 0;
    float exitTime = 0;  // The share of the clip that must have played.
    float fade = 0;      // Seconds.
    std::vector<Condition> conditions{};
  };

  static std::shared_ptr<AnimatorController> Load(Resources& resources, const std::string& path);
  // Throws when the text names a clip or a state that does not exist.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::shared_ptr<const ClipSet> clips);

  std::optional<size_t> FindState(std::string_view name) const;

  std::shared_ptr<const ClipSet> clips;
  std::vector<State> states;            // It starts in the first.
  std::vector<Transition> transitions;  // The first that is open is taken.
};

}  // namespace bawl
