// One piece on offer in the cake's bar. Pressing it tells the bar which piece the finger is on.
#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"

namespace bawl {

class UiImage;

class CakeSelectableField : public PointerHandler {
 public:
  Ref<UiImage> _img;

  void InitSetup(int id, const std::string& sprite, std::string prefab, Vec3 scale);
  int id() const { return _id; }

  void OnPointerDown(const PointerEvent&) override;

 private:
  int _id = 0;
  std::string _prefab;  // The template of its piece.
  Vec3 _scale{1};
};

}  // namespace bawl
