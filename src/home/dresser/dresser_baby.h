// Marks the doll that is being dressed, and knows which of the fifty she is at present.
#pragma once

#include "home/directors/game_director.h"

namespace bawl {

class DresserBaby : public Component {
 public:
  static inline Ref<DresserBaby> instance;

  Structs::Babies idBaby{};
  bool photo = false;  // She is the photo booth's doll, who is always shown clean.

 private:
  void WhenWoken() override {
    instance = this;
    idBaby = GameDirector::instance->idBaby;
  }
};

}  // namespace bawl
