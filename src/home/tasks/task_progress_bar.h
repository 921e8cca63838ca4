// How far one daily task has come. It has two looks, for a task that is under way and for one that is finished.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class Label;
class UiImage;
struct TaskProgress;

class TaskProgressBar : public Component {
 public:
  // Each is optional.
  Ref<UiImage> fillImagePartial, fillImageFull;
  Ref<Label> quantityTextPartial, quantityTextFull;

  void UpdateBar(const TaskProgress& progress, bool instant);
};

}  // namespace bawl
