// The piano's panel: the staff with its pooled notes, and the eight keys. On top of what every minigame's panel does,
// it lays notes out on the staff at their heights and locks and unlocks the keys.
#pragma once

#include <memory>
#include <vector>

#include "core/pool/pool.h"
#include "engine/math.h"
#include "minigames/minigame_panel.h"

namespace bawl {

class NoteElement;
class PianoKey;

class PanelMermaidGame : public MinigamePanel {
 public:
  struct PartiturePosition {
    Structs::MusicalNotes note{};
    Ref<Node> lineTransform;  // The staff line or space of that note.
  };
  struct NoteColor {
    Structs::MusicalNotes note{};
    Color color{};
  };

  PanelMermaidGame();

  Ref<NoteElement> noteTemplate;
  Ref<Node> parentNotes;
  std::vector<Ref<PianoKey>> pianoKeys;
  std::vector<PartiturePosition> partiturePositions;
  Color colorGrey{0.78f, 0.78f, 0.82f, 1};
  std::vector<NoteColor> colorNotes;
  int poolSize = 30;
  std::vector<Ref<NoteElement>> currentNotes;

  void Setup() override;
  void GeneratePool();
  NoteElement& CreateNote(Structs::MusicalNotes note);
  void CleanPartiture();
  void SetKeyNotes(bool active);
  bool KeysLive() const { return keysLive; }
  void MuteNoteColors();
  // Puts the hand on the key of the first note on the staff, and shows it alone.
  void ShowPlayHint();
  Color GetColorBy(Structs::MusicalNotes note) const;
  Vec3 GetPositionBy(Structs::MusicalNotes note) const;

 private:
  void BeginPlay() override;
  Routine ShowInteractions();

  std::unique_ptr<TolvanePool::Pool<NoteElement>> poolNotes;
  bool keysLive = false;
};

}  // namespace bawl
