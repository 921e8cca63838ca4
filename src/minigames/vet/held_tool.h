// What the tools that the finger carries from their holder onto the pet have in common: the sponge, brush and spray,
// and the syringe. A press that did not begin on the interface selects; while the finger is held, each ray through it
// either tries the grab (while selecting) or moves the tool, and a tool in hand moves again even in frames whose ray
// meets nothing. A release drops it, and the tool says where it goes then.
#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace bawl {

class Camera;
class Tween;

class HeldTool : public Component {
 public:
  // Every way home carries this id, and a move onto the pet kills them all.
  static constexpr const char* kGoHolder = "GoHolder";

  bool InHand() const { return _inHand; }

 protected:
  enum class Take {
    Passed,  // The hit is not for it: the press goes on selecting.
    Missed,  // The press takes nothing.
    Held,    // The tool is in hand.
  };

  void WhenActivated() override;

  // Until it is, the tool ignores the finger.
  virtual bool Ready() const = 0;
  virtual LayerMask RayMask() const = 0;
  virtual Take Grab(const RaycastHit& hit) = 0;
  virtual void Follow() = 0;
  // After every release, held or not.
  virtual void LetGo() = 0;

  // Moves over `seconds` to the point under the finger at `distance` from `cam`.
  void FloatUnderFinger(const Camera& cam, float distance, float seconds);
  // Both with the id kGoHolder; the move is returned for what comes when it arrives.
  Tween& GoHome(Vec3 position, Quat rotation, float seconds);

  Ray _ray;
  std::optional<RaycastHit> _hit;
  bool _selecting = false;
  bool _inHand = false;

 private:
  void OnTouchDown(const Ray& ray);
  void OnTouch(const Ray& ray);
  void OnTouchUp();
};

}  // namespace bawl
