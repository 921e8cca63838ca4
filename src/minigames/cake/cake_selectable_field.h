// One piece on offer in the cake's bar. Pressing it tells the bar which piece the finger is on.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace bawl {

class UiImage;

class CakeSelectableField : public PointerHandler {
 public:
  Ref<UiImage> _img;

  void InitSetup(int id, const std::string& sprite, Node& prefab, Vec3 scale);
  int id() const { return _id; }

  void OnPointerDown(const PointerEvent&) override;

 private:
  int _id = 0;
  Ref<Node> _prefab;
  Vec3 _scale{1};
};

}  // namespace bawl
