// Giving the doll its pacifier, which stops its crying and is a little fun. It can be given once a visit.
#pragma once

#include "home/props/interactable.h"

namespace bawl {

class CharacterController;
class PacifierButton;

class PacifierController : public Component {
 public:
  Ref<CharacterController> character;
  Ref<PacifierButton> pacifier;

  void SetPacifier();
  void CancelPacifier();

 private:
  enum class Place { Nowhere, Hand, Mouth };

  Routine DoUsePacifier();
  void StopCrying();
  void ShowIn(Place place);
  void EndUsePacifier();
};

// The prop.
class PacifierButton : public Interactable {
 public:
  Ref<PacifierController> pacifierController;

  void OnTouchThis() override { pacifierController->SetPacifier(); }
};

}  // namespace bawl
