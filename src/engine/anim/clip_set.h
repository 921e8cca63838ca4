// The animations of one glTF file, in the engine's space. Its clips share one list of targets, so that a pose is just a
// value for each target and poses of different clips can be blended.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace bawl {

class Resources;

struct ClipTarget {
  enum class Kind { Position, Rotation, Scale, MaterialNumber };

  std::string node;
  Kind kind = Kind::Position;
  std::string property{};  // Of a material number.

  // Rotations are x, y, z, w and blend the short way round; they come out not quite of unit length.
  Vec4 Blend(Vec4 from, Vec4 to, float share) const;
  bool operator==(const ClipTarget&) const = default;
};

struct AnimationClip {
  struct Curve {
    std::vector<float> times;  // Rising. Empty when the clip leaves this target at rest.
    std::vector<Vec4> values;
  };
  struct Cue {
    float time;
    std::string name;
  };

  std::string name;
  float duration = 0;
  bool loops = false;
  std::vector<Curve> curves{};  // One for each target of the set.
  std::vector<Cue> events{};
};

struct ClipSet {
  static std::shared_ptr<ClipSet> Load(Resources& resources, const std::string& path);

  // Throws when there is none of that name.
  const AnimationClip& Find(const std::string& name) const;
  // The value of a target `time` seconds into the clip.
  Vec4 Sample(const AnimationClip& clip, size_t target, float time, Vec4 rest) const;

  std::vector<ClipTarget> targets;
  std::vector<AnimationClip> clips;
};

}  // namespace bawl
