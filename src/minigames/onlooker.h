// The host of a minigame, standing by in her own clothes. She waves as play begins and claps at every success.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class BabySkinManager;

class Onlooker : public Component {
 public:
  Ref<BabySkinManager> skin;
  Structs::Babies host{};
  // Off while she walks somewhere, so that she looks where she goes.
  bool facesCamera = true;

  // Once, for a success that her game does not announce to everyone.
  void Clap();
  // For good: the game is won.
  void Cheer();

 private:
  void WhenActivated() override { EveryFrame(Phase::Update, &Onlooker::FaceCamera); }
  void WhenStarted() override;
  void FaceCamera();
};

}  // namespace bawl
