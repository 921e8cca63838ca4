// A note on the piano's staff: a coloured head at its note's height, and a short ledger line under the staff for the
// low Do. It turns grey once the tune has been read out, and takes its colour back when the child plays it.
#pragma once

#include "app/data/structs.h"
#include "core/pool/pool.h"

namespace bawl {

class UiImage;
class UiRect;

class NoteElement : public TolvanePool::PooledComponent<NoteElement> {
 public:
  Structs::MusicalNotes note{};
  Ref<UiImage> image;
  Ref<UiRect> noteIcon;
  Ref<Node> line;

  void SetSkin(Structs::MusicalNotes note);
  void ResetSkin() { SetSkin(note); }
  void SetColor(bool active);
  void Reset();
};

}  // namespace bawl
