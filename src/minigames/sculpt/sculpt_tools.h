// The two tools of the ice-sculpture game and its tear. A tool answers touches only while its phase lasts: a touch on
// the zone that comes next (or on its badge) swings the tool at that spot and breaks the zone a moment later; a touch
// on another zone of its list only makes that badge fizzle. The tear, once used, flies to the statue and polishes it.
#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/tween/ease.h"
#include "home/props/interactable.h"

namespace bawl {

class Animator;
class ParticleSystem;
class SculptPiece;
class TapZone;
class Timeline;

class SculptTool : public Component {
 public:
  Ref<Node> pivot;
  Ref<ParticleSystem> vfx;

  void Hit(const std::string& name);
  void ShowVfx(float delay);

 protected:
  // How a tool strikes: its pivot goes from the start pose to the stroke's end and back.
  struct Stroke {
    Vec3 startEuler, endEuler;        // Of the pivot, for a swing.
    Vec3 startPosition, endPosition;  // Of the pivot, for a thrust.
    float seconds;
    Ease ease;
    float returnSeconds;
    Ease returnEase;
    float breakDelay;
    float impactDelay;
  };

  explicit SculptTool(const Stroke& stroke) : stroke(stroke) {}

  virtual TapZone* ZoneBy(const SculptPiece& statue, std::string_view name) const = 0;
  virtual bool IsNext(const SculptPiece& statue, int index) const = 0;
  virtual void Break(SculptPiece& statue, const std::string& name, float delay) const = 0;

  bool _working = false;
  std::optional<RaycastHit> _hit;

 private:
  void WhenActivated() override;
  void OnTouchDown(const Ray& ray);
  Routine DoShowVfx(float delay);

  Stroke stroke;
};

class Hammer : public SculptTool {
 public:
  Hammer();

 private:
  TapZone* ZoneBy(const SculptPiece& statue, std::string_view name) const override;
  bool IsNext(const SculptPiece& statue, int index) const override;
  void Break(SculptPiece& statue, const std::string& name, float delay) const override;
};

class Chisel : public SculptTool {
 public:
  Chisel();

 private:
  TapZone* ZoneBy(const SculptPiece& statue, std::string_view name) const override;
  bool IsNext(const SculptPiece& statue, int index) const override;
  void Break(SculptPiece& statue, const std::string& name, float delay) const override;
};

class SculptTear : public Interactable {
 public:
  bool done = false;
  // The statue's polish: its shine, the sparkles and the sound.
  Ref<Timeline> statueTimeline;

  void AnimTearAction();
  void EndPhase();
};

}  // namespace bawl
