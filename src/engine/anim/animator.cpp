/*
 * Plays the states of an AnimatorController on this node and those below it. Bind finds the node
 * and rest pose for each clip target; then each frame Advance steps the playbacks, takes at most
 * one transition, blends one value per target, applies it and raises clip events. The last
 * playback is the current state, and earlier ones fade out beneath it. While a controller is set
 * the list must not be empty, since its last entry is read unchecked. Progress counts laps of a
 * clip, not seconds.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/time.h"

namespace bawl {
namespace {

using Kind = ClipTarget::Kind;
using Test = AnimatorController::Condition::Test;

constexpr float kBlendChangePerSecond = 3;

// The two neighbouring clips of a state that a blend value falls between.
struct ClipPair {
  // Needs a blend from 0 to 1 and at least one clip. With three clips, a blend of 0.75 gives
  // position 1.5: clips 1 and 2 with a share of 0.5. At blend 1 the index is already the last
  // clip, so the min keeps second inside the list.
  ClipPair(const AnimatorController::State& state, float blend) {
    const float position = blend * static_cast<float>(state.clips.size() - 1);
    const auto index = static_cast<size_t>(position);
    first = state.clips[index];
    second = state.clips[std::min(index + 1, state.clips.size() - 1)];
    share = position - static_cast<float>(index);
  }
  const AnimationClip& Stronger() const { return share > 0.5f ? *second : *first; }

  const AnimationClip *first, *second;
  float share;
};

// Packs a node's present value into the Vec4 form that clips are sampled in. A rotation keeps w
// last, which Apply has to undo.
Vec4 Read(const Node& node, Kind kind) {
  const Quat rotation = node.LocalRotation();
  switch (kind) {
    case Kind::Position:
      return {node.LocalPosition(), 0};
    case Kind::Rotation:
      return {rotation.x, rotation.y, rotation.z, rotation.w};
    case Kind::Scale:
      return {node.LocalScale(), 0};
    case Kind::MaterialNumber:
      break;
  }
  return Vec4(0);
}

void SetMaterialNumber(MeshRenderer& renderer, const std::string& property, float value) {
  for (size_t i = 0; i < renderer.sharedMaterials().size(); ++i) {
    const auto& material = renderer.sharedMaterials()[i];
    // material(i) is asked for only when the number differs from the shared material's, so an
    // unchanged value causes no write.
    if (material && material->GetFloat(property) != value) renderer.material(i).SetFloat(property, value);
  }
}

}  // namespace

void Animator::WhenWoken() {
  // A controller that was set before waking takes precedence over the one named by
  // firstController.
  if (!controller && !firstController.empty()) SetController(firstController);
}

void Animator::WhenActivated() {
  EveryFrame(Phase::Animation, [this] { Advance(time().Delta() * speed); });
}

// This also forgets all triggers and numbers, so they have to be set again after the next
// activation.
void Animator::WhenDeactivated() { Restart(); }

void Animator::SetController(const std::string& name) {
  SetController(resources().Load<AnimatorController>("animators/" + name + ".json"));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
  // Back to rest first, or the new controller would take this pose for the rest pose.
  for (size_t target = 0; target < bindings.size(); ++target) Apply(target, bindings[target].rest);
  // Must be read before the move below overwrites controller.
  const bool isFirst = !controller;
  controller = std::move(newController);
  Bind();
  if (isFirst && controller) {
    Enter(0, 0);  // Keeps what was set before the animator woke.
  } else {
    Restart();
  }
}

void Animator::Bind() {
  bindings.clear();
  if (!controller) return;
  for (const ClipTarget& target : controller->clips->targets) {
    // Added before the search, so that a target without a node still takes up an entry. bindings
    // and the controller's targets share their indexes, and Apply skips entries that have no node.
    Binding& binding = bindings.emplace_back();
    Node* found = node().Find(target.node);
    if (!found && node().name == target.node) found = &node();
    if (!found) continue;
    // The pose at this moment becomes the rest pose, so the nodes must not be in the middle of an
    // animation here.
    binding = {found, found->Get<MeshRenderer>(), Read(*found, target.kind)};
  }
}

void Animator::Restart() {
  triggers.clear();
  numbers.clear();
  playbacks.clear();
  // Without a controller the playbacks stay empty.
  if (controller) Enter(0, 0);
}

float Animator::GetFloat(ParameterId id) const {
  const auto found = numbers.find(id);
  return found == numbers.end() ? 0 : found->second;
}

std::string_view Animator::StateName() const {
  return controller ? std::string_view(controller->states[playbacks.back().state].name) : "";
}

float Animator::StateProgress() const { return controller ? static_cast<float>(playbacks.back().progress) : 0; }

void Animator::Play(std::string_view state, float progress) {
  const auto index = controller ? controller->FindState(state) : std::nullopt;
  if (!index) throw std::invalid_argument(node().Path() + " has no animator state " + std::string(state));
  // Without a fade the state replaces everything that was playing.
  Enter(*index, 0);
  // The next Advance counts events from here, so those before this point are not raised.
  playbacks.back().progress = progress;
}

// Without a fade the list is cleared and the state starts at full weight. Otherwise it starts at
// weight 0 on top of the others, and Step raises it. The blend begins at the parameter's present
// value instead of gliding there.
void Animator::Enter(size_t state, float fade) {
  if (fade <= 0) playbacks.clear();
  playbacks.push_back({.state = state,
                       .blend = Clamp01(GetFloat(controller->states[state].blendParameter)),
                       .weight = fade > 0 ? 0.0f : 1.0f,
                       .fade = fade});
}

void Animator::Advance(float seconds) {
  if (!controller) return;
  const double before = playbacks.back().progress;
  for (Playback& playback : playbacks) Step(playback, seconds);
  // At full weight the newest state hides all those beneath it, so they can go.
  if (playbacks.back().weight >= 1) playbacks.erase(playbacks.begin(), playbacks.end() - 1);
  // A copy, since TakeTransition may clear or reallocate the list. The events belong to the state
  // that has just advanced, not to one entered in this frame.
  const Playback played = playbacks.back();

  TakeTransition();
  for (size_t target = 0; target < bindings.size(); ++target) {
    Vec4 value = Sample(playbacks.front(), target);
    for (const Playback& later : playbacks | std::views::drop(1)) {
      // Each later playback is laid over the result so far. smoothstep eases the fade at both
      // ends: a weight of 0.25 counts as about 0.16.
      value = controller->clips->targets[target].Blend(value, Sample(later, target),
                                                       glm::smoothstep(0.0f, 1.0f, later.weight));
    }
    Apply(target, value);
  }

  // Last, and holding on to the clips, since a listener may swap the controller.
  const auto running = controller;
  RaiseEvents(ClipPair(running->states[played.state], played.blend).Stronger(), before, played.progress);
}

void Animator::Step(Playback& playback, float seconds) const {
  const AnimatorController::State& state = controller->states[playback.state];
  // Limits how far the blend may follow its parameter: 0.1 seconds allow 0.3. The absolute value
  // keeps the limits in order when time runs backwards.
  const float most = kBlendChangePerSecond * std::abs(seconds);
  playback.blend += std::clamp(Clamp01(GetFloat(state.blendParameter)) - playback.blend, -most, most);
  const ClipPair clips(state, playback.blend);
  // Both clips share one progress, so they stay in step whatever their lengths. Clips of 1 and 2
  // seconds at a share of 0.5 make a lap of 1.5 seconds, and 0.3 seconds add 0.2.
  playback.progress += seconds / glm::mix(clips.first->duration, clips.second->duration, clips.share);
  // fade cannot be zero here, since Enter gives a state without a fade full weight at once.
  if (playback.weight < 1) playback.weight = std::min(playback.weight + seconds / playback.fade, 1.0f);
}

bool Animator::IsOpen(const AnimatorController::Transition& transition) const {
  const Playback& current = playbacks.back();
  // A transition without a from leaves any state except its own target; otherwise it could restart
  // that state every frame.
  if (transition.from ? *transition.from != current.state : transition.to == current.state) return false;
  // Progress is not wrapped, so an exitTime of 2 waits for two laps. Without conditions the exit
  // time alone decides.
  return current.progress >= transition.exitTime && std::ranges::all_of(transition.conditions, [&](const auto& needed) {
           const float value = GetFloat(needed.parameter);
           return needed.test == Test::Fired   ? IsTriggered(needed.parameter)
                  : needed.test == Test::Above ? value > needed.value
                  : needed.test == Test::Below ? value < needed.value
                                               : value == needed.value;
         });
}

void Animator::TakeTransition() {
  // The order in the controller is the priority: the first open transition wins and ends the
  // search.
  for (const AnimatorController::Transition& transition : controller->transitions) {
    if (!IsOpen(transition)) continue;
    for (const AnimatorController::Condition& condition : transition.conditions) {
      // Only the transition that is taken uses up its triggers; one that fired too early stays set
      // until then.
      if (condition.test == Test::Fired) ResetTrigger(condition.parameter);
    }
    return Enter(transition.to, transition.fade);
  }
}

Vec4 Animator::Sample(const Playback& playback, size_t target) const {
  const ClipSet& set = *controller->clips;
  const auto sample = [&](const AnimationClip& clip) {
    // A looping clip uses just the fraction, so progress 2.25 samples at a quarter of its length.
    // Other clips get the progress as it is, even beyond 1.
    const double share = clip.loops ? playback.progress - std::floor(playback.progress) : playback.progress;
    return set.Sample(clip, target, static_cast<float>(share) * clip.duration, bindings[target].rest);
  };
  const ClipPair clips(controller->states[playback.state], playback.blend);
  const Vec4 first = sample(*clips.first);
  return clips.share > 0 ? set.targets[target].Blend(first, sample(*clips.second), clips.share) : first;
}

void Animator::Apply(size_t target, Vec4 value) {
  const auto& [node, renderer, rest] = bindings[target];
  if (!node) return;
  const ClipTarget& what = controller->clips->targets[target];
  switch (what.kind) {
    case Kind::Position:
      node->SetLocalPosition(value);
      break;
    case Kind::Rotation:
      // Blending can leave a quaternion that is not of unit length, hence the normalizing. The
      // constructor takes w first, while the Vec4 holds it last.
      node->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
      break;
    case Kind::Scale:
      node->SetLocalScale(Vec3(value));
      break;
    case Kind::MaterialNumber:
      if (renderer) SetMaterialNumber(*renderer, what.property, value.x);
      break;
  }
}

// Goes through each lap that the step touched. For a looping clip of 2 seconds with an event at
// 0.5, a step from 0.9 to 1.3 checks the moments 0.25 and 1.25 and raises the second.
void Animator::RaiseEvents(const AnimationClip& clip, double from, double to) {
  const double lastLap = clip.loops ? std::floor(to) : 0;
  for (double lap = clip.loops ? std::floor(from) : 0; lap <= lastLap; ++lap) {
    for (const auto& [time, name] : clip.events) {
      const double moment = lap + time / clip.duration;
      // The start counts and the end does not, so a moment on the border of two frames is raised
      // once.
      if (moment >= from && moment < to) onClipEvent.Raise(name);
    }
  }
}

}  // namespace bawl
