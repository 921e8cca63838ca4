// How the clinic's cast answer the game: Zibbet salutes, leans in to watch the treatment, throws up her hands at
// every thorn, wound, clump, flea or spot done and at every phase won, and claps at the end; a pet is sad
// until it is treated and cheers when it is well, and on the table it lies glum and hurt, breathing slowly, sighing
// and wincing at each thing done; and LookAt keeps a thing turned towards its target.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Animator;
class BabySkinManager;
class MeshRenderer;

class VetAnimListener : public Component {
 public:
  Ref<Animator> anim;
  Ref<BabySkinManager> babySkin;

 private:
  // Zibbet runs the clinic, whoever opened it: the exit, the replay and the analytics go with her from now on.
  void WhenWoken() override;
  void WhenStarted() override;
  void WhenActivated() override;
  void Watch();

  int seenPhase = -1, seenLeft = -1;
  float stillFor = 0;
};

class VetPetAnimController : public Component {
 public:
  Ref<Animator> anim;

 private:
  void WhenActivated() override;
};

// The still pet under the tools. Its whole model breathes, so that what lies on its fur breathes with it.
class HurtPet : public Component {
 public:
  Ref<MeshRenderer> face;

 private:
  void WhenActivated() override;
  void WhenDeactivated() override;
  void Mope();

  Vec3 rest{0};
  float clock = 0, wince = 0;
  int seenPhase = -1, seenLeft = -1;
};

class LookAt : public Component {
 public:
  Ref<Node> target;

 private:
  void WhenActivated() override;
  void Turn();
};

}  // namespace bawl
