// One of the piano's eight keys, in its note's colour with the note's name on it.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl::UITools {
class FlexibleUIButton;
}  // namespace bawl::UITools

namespace bawl {

class Label;
class Tween;
class UiImage;

class PianoKey : public Component {
 public:
  Structs::MusicalNotes note{};
  Ref<UiImage> keyImage;
  Ref<Label> noteLabel;
  Ref<UITools::FlexibleUIButton> button;
  Ref<UiImage> flyingNote;  // A little note that rises from the key when it is pressed.

  void SetSkin(Structs::MusicalNotes note);
  void ClickPianoKey();

 private:
  void SendUpNote();

  Ref<Tween> rise;
};

}  // namespace bawl
