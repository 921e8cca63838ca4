// Tells one pet's animator what the pet is doing, and knows where it carries a ball.
#pragma once

#include "engine/anim/animator.h"
#include "engine/math.h"

namespace bawl {

class PetAnimHandler : public Component {
 public:
  Ref<Animator> anim;
  Ref<Node> mouthDummy;
  Vec3 offset{0};  // Of the ball, from there.

  void Run(bool active) { anim->SetBool(kRun, active); }
  void Caricias(bool active) { anim->SetBool(kCaricias, active); }  // Being stroked.
  void Dance(bool active) { anim->SetBool(kDance, active); }
  void Eat(bool active) { anim->SetBool(kEat, active); }
  void TakeBall() { anim->SetTrigger(kTakeBall); }
  void Celebration() { anim->SetTrigger(kCelebration); }

 private:
  static constexpr ParameterId kRun = "Run", kTakeBall = "TakeBall", kCelebration = "Celebration",
                               kCaricias = "Caricias", kDance = "Dance", kEat = "Eat";
};

}  // namespace bawl
