/*
 * Reads a binary glTF file into clips whose curves are lined up with one shared list of targets,
 * and samples those curves. Load takes each animation through ReadChannels for the keyframes and
 * then ReadExtras for the rest, both of which find their curve through CurveFor. The list of
 * targets grows along the way, so Load levels the curves of all clips at the end. Sample relies on
 * that: it indexes a clip's curves by target without checking.
 */
#include "engine/anim/clip_set.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

#include "engine/resources/resources.h"

namespace bawl {
namespace {

using Kind = ClipTarget::Kind;

// Copies an accessor's values, which lie back to back, into vectors of four. Components that the
// file does not have stay 0, so a key's time ends up in x alone.
std::vector<Vec4> ReadFloats(const tinygltf::Model& file, int index) {
  const tinygltf::Accessor& accessor = file.accessors.at(index);
  const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
  const size_t size = sizeof(float) * tinygltf::GetNumComponentsInType(accessor.type);
  const size_t start = view.byteOffset + accessor.byteOffset;
  // The start is checked before it is subtracted, since the unsigned difference would wrap around.
  // Dividing the room that is left, instead of multiplying the count, keeps a huge count from
  // overflowing.
  if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || size > sizeof(Vec4) || start > bytes.size() ||
      accessor.count > (bytes.size() - start) / size) {
    throw std::runtime_error("keyframes must be floats that lie within the file");
  }
  std::vector<Vec4> values(accessor.count, Vec4(0));
  for (size_t i = 0; i < values.size(); ++i) std::memcpy(&values[i].x, &bytes[start + i * size], size);
  return values;
}

// Finds the target's curve in this clip, adding the target to the set if it is new. The reference
// lasts only until the next call for the same clip, which may move the curves, so finish with one
// curve before asking for another.
AnimationClip::Curve& CurveFor(ClipSet& set, AnimationClip& clip, const ClipTarget& target) {
  const size_t index = std::ranges::find(set.targets, target) - set.targets.begin();
  if (index == set.targets.size()) set.targets.push_back(target);
  clip.curves.resize(set.targets.size());
  return clip.curves[index];
}

void ReadChannels(const tinygltf::Model& file, const tinygltf::Animation& animation, ClipSet& set,
                  AnimationClip& clip) {
  // Each kind with the signs that mirror it from right-handed space.
  static const std::map<std::string, std::pair<Kind, Vec4>> kPaths{{"translation", {Kind::Position, {-1, 1, 1, 0}}},
                                                                   {"rotation", {Kind::Rotation, {1, -1, -1, 1}}},
                                                                   {"scale", {Kind::Scale, Vec4(1)}}};
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    // A path outside the table, such as the "weights" of a morph, throws here. The signs turn a
    // position of (1, 2, 3) into (-1, 2, 3).
    const auto& [kind, mirror] = kPaths.at(channel.target_path);
    const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
    AnimationClip::Curve& curve = CurveFor(set, clip, {file.nodes.at(channel.target_node).name, kind});
    for (Vec4 time : ReadFloats(file, sampler.input)) curve.times.push_back(time.x);
    for (Vec4 value : ReadFloats(file, sampler.output)) curve.values.push_back(value * mirror);
    // Sample reads both lists with the same index. Cubic splines fail here too, as they store
    // three values for each key.
    if (curve.times.empty() || curve.times.size() != curve.values.size()) {
      throw std::runtime_error(clip.name + " needs exactly one value for each key");
    }
    // The clip is as long as its longest curve, taking the last key as the latest.
    clip.duration = std::max(clip.duration, curve.times.back());
  }
}

// What glTF has no words for: looping, events, and material numbers, which are sampled evenly over the clip.
void ReadExtras(const tinygltf::Value& extras, ClipSet& set, AnimationClip& clip) {
  // Without extras a clip keeps its defaults: it does not loop and has no events.
  if (!extras.IsObject()) return;
  const auto items = [](const tinygltf::Value& list) -> const auto& { return list.Get<tinygltf::Value::Array>(); };
  const auto text = [](const tinygltf::Value& object, const char* key) { return object.Get(key).Get<std::string>(); };

  clip.loops = extras.Get("loop").Get<bool>();
  for (const tinygltf::Value& event : items(extras.Get("events"))) {
    clip.events.push_back({static_cast<float>(event.Get("time").GetNumberAsDouble()), text(event, "name")});
  }
  std::ranges::sort(clip.events, {}, &AnimationClip::Cue::time);
  for (const tinygltf::Value& number : items(extras.Get("numbers"))) {
    AnimationClip::Curve& curve =
        CurveFor(set, clip, {text(number, "node"), Kind::MaterialNumber, text(number, "property")});
    const auto& values = items(number.Get("values"));
    for (size_t i = 0; i < values.size(); ++i) {
      // Five values over a clip of 2 seconds fall at 0, 0.5, 1, 1.5 and 2. A single value would
      // divide by zero, so the divisor is at least 1 and the value lands at 0.
      curve.times.push_back(clip.duration * i / std::max<size_t>(values.size() - 1, 1));
      curve.values.emplace_back(values[i].GetNumberAsDouble(), 0, 0, 0);
    }
  }
}

}  // namespace

Vec4 ClipTarget::Blend(Vec4 from, Vec4 to, float share) const {
  // A quaternion and its negative are the same turn, but mixing across a negative dot product goes
  // the long way. From (0, 0, 0, 1) to (0, 0, 0, -1), halfway would be all zeros; with the sign
  // flipped it stays (0, 0, 0, 1).
  return glm::mix(from, kind == Kind::Rotation && glm::dot(from, to) < 0 ? -to : to, share);
}

std::shared_ptr<ClipSet> ClipSet::Load(Resources& resources, const std::string& path) {
  const std::string bytes = resources.Read(path);
  tinygltf::Model file;
  std::string error, warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                 reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
    throw std::runtime_error(error);
  }

  auto set = std::make_shared<ClipSet>();
  for (const tinygltf::Animation& animation : file.animations) {
    AnimationClip& clip = set->clips.emplace_back(animation.name);
    ReadChannels(file, animation, *set, clip);
    // This must follow the channels, because the numbers are spread over the duration that those
    // set.
    ReadExtras(animation.extras, *set, clip);
    if (clip.duration <= 0) throw std::runtime_error(clip.name + " has no length");
  }
  // Earlier clips know nothing of targets that later ones added. The empty curves they gain here
  // mean "at rest".
  for (AnimationClip& clip : set->clips) clip.curves.resize(set->targets.size());
  return set;
}

// The result refers into `clips`, so it is good only while the set lives and its list does not
// change. Of two clips with one name, the first is found.
const AnimationClip& ClipSet::Find(const std::string& name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  if (found == clips.end()) throw std::runtime_error("there is no clip named " + name);
  return *found;
}

Vec4 ClipSet::Sample(const AnimationClip& clip, size_t target, float time, Vec4 rest) const {
  const auto& [times, values] = clip.curves[target];
  if (times.empty()) return rest;
  // The first key later than `time`. With keys at 0, 1 and 3 and a time of 2, that is index 2, and
  // the share is (2 - 1) / (3 - 1) = 0.5. Since the key before it is never later than `time`, the
  // divisor cannot be zero, even where two keys coincide. Outside the keys, the nearest end value
  // holds.
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size()) return values.back();
  return targets[target].Blend(values[next - 1], values[next],
                               (time - times[next - 1]) / (times[next] - times[next - 1]));
}

}  // namespace bawl
