// Runs a controller over the nodes below it, which its clips find by name: `model.Add<Animator>("Wardrobe")`.
//
// A trigger stays set until a transition uses it. Bools, ints and floats share one table, apart from the triggers, and
// read as 0 until set. A state is current from the moment its cross-fade begins. Whatever the playing clip does not
// drive rests as it was when the controller was set. Going inactive forgets the state and every parameter.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/scene/component.h"

namespace bawl {

class MeshRenderer;

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::string controllerName) : firstController(std::move(controllerName)) {}

  float speed = 1;
  // Raised with the name of each event that the current state's clip passes.
  Event<const std::string&> onClipEvent;

  // Starts afresh on "animators/<name>.json". The new pose shows at the next Advance.
  void SetController(const std::string& name);
  void SetController(std::shared_ptr<const AnimatorController> newController);

  void SetTrigger(ParameterId id) { triggers.insert(id); }
  void ResetTrigger(ParameterId id) { triggers.erase(id); }
  bool IsTriggered(ParameterId id) const { return triggers.contains(id); }
  void SetFloat(ParameterId id, float value) { numbers[id] = value; }
  void SetInteger(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
  float GetFloat(ParameterId id) const;
  bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }

  // Empty without a controller.
  std::string_view StateName() const;
  bool IsInState(std::string_view name) const { return StateName() == name; }
  // How many times over the current state's clip has played: 0.5 is halfway through the first time.
  float StateProgress() const;
  // Cuts to a state, `progress` of the way through it. Throws when there is no such state.
  void Play(std::string_view state, float progress = 0);

  // Moves on, takes at most one transition and poses the nodes. Every frame does this while the animator is active.
  void Advance(float seconds);

 private:
  // A state that is playing or still fading out.
  struct Playback {
    size_t state = 0;
    double progress = 0;
    float blend = 0;   // Follows the state's blend parameter, without its jumps.
    float weight = 1;  // Over all that came before it.
    float fade = 0;
  };
  struct Binding {
    Ref<Node> node;
    Ref<MeshRenderer> renderer;
    Vec4 rest{0};
  };

  void WhenWoken() override;
  void WhenActivated() override;
  void WhenDeactivated() override;

  void Bind();
  void Restart();
  void Enter(size_t state, float fade);
  void Step(Playback& playback, float seconds) const;
  bool IsOpen(const AnimatorController::Transition& transition) const;
  void TakeTransition();
  Vec4 Sample(const Playback& playback, size_t target) const;
  void Apply(size_t target, Vec4 value);
  void RaiseEvents(const AnimationClip& clip, double from, double to);

  std::string firstController;
  std::shared_ptr<const AnimatorController> controller;
  std::vector<Binding> bindings;    // One for each target of the controller's clips.
  std::vector<Playback> playbacks;  // The last is the current state.
  std::set<ParameterId> triggers;
  std::map<ParameterId, float> numbers;
};

}  // namespace bawl
