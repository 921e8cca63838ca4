// Acts out a shot list on the game's own engine, a frame at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "art/baker/recipes.h"
#include "art/films/shot_list.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/tween/ease.h"
#include "platform/headless/headless_platform.h"

namespace bawl {
class Camera;
}

namespace bawl::art {

class FilmSet {
 public:
  static constexpr int kFramesPerSecond = 24;
  static inline const IVec2 kPictureSize{960, 540};

  // A job for the film of this shot list. It stands on just what the film shows, and not on the renderer: films are
  // slow to make, and do not have to match the game to the pixel.
  static Job JobFor(const Cookbook& book, const std::string& shotListFile);

  FilmSet(const Oven& oven, ShotList film);

  // False when the film is over.
  bool NextFrame();
  // Throws if anything was missing.
  Image Picture();

 private:
  struct Motion {
    float start, seconds;
    Ease ease;
    std::function<void(float progress)> apply;
  };

  void Obey(const Cue& cue);
  bool Cast(const Cue& cue);
  bool DirectCamera(const Cue& cue);
  bool Move(Node& actor, const Cue& cue);
  bool Act(Node& actor, const Cue& cue);
  bool Decorate(Node& actor, const Cue& cue);

  void Paint(const std::string& world, Color light);
  void Keep(Node& actor, const std::string& pose);
  void Turn(Node& actor, Vec3 degrees, float seconds);
  void Over(float seconds, Ease ease, std::function<void(float progress)> apply);
  template <class T>
  void Glide(T& value, T to, float seconds);

  const Oven& oven_;
  ShotList film_;
  platform::HeadlessPlatform platform_;
  std::optional<Engine> engine_;
  Ref<Node> stage_, title_;
  Ref<Camera> camera_;
  Vec3 eye_{0}, target_{0, 0, 1};
  float iris_ = 1;
  std::map<std::string, std::string> kept_;  // The pose that each actor is holding.
  std::vector<Motion> motions_;
  size_t nextCue_ = 0;
  int frame_ = -1;
  float now_ = 0;
};

}  // namespace bawl::art
