// The mermaid's piano: a tune is read out note by note onto the staff, then the child plays it back on the keys. Phase
// k asks for phrases 0 to k; a wrong key clears the staff and reads the phase again; after the whole tune the game is
// won. The keys are live only while the child is to play: from the end of a reading until the phase is complete.
#pragma once

#include <optional>

#include "app/data/structs.h"
#include "app/sound/sound_clip.h"
#include "engine/scene/component.h"

namespace bawl {

class PanelMermaidGame;
struct SongInfo;

class MermaidManager : public Component {
 public:
  static inline Ref<MermaidManager> instance;

  Ref<PanelMermaidGame> panelMermaid;
  const SongInfo* song = nullptr;
  bool stopNotes = false;    // Cut each note's sound when its time is over.
  float speedFactor = 0.5f;  // Seconds a beat.
  int currentPhase = 0;
  int currentNoteIndex = 0;

  void InitGame();
  // Reads phrases 0 to `fragmentsAmount` onto a fresh staff after `delay` seconds. A reading under way stops.
  void ReadSong(int fragmentsAmount, float delay);
  void CheckCurrentNote(Structs::MusicalNotes note);
  void CheckEndPhase();
  void FailAndReset();
  void ContinueNextPhase();
  void FinishGame();

  static void PlaySoundNote(Structs::MusicalNotes note);
  static void StopSoundNote(Structs::MusicalNotes note);
  static std::optional<SoundClip> GetNoteClip(Structs::MusicalNotes note);
  // How many notes phrases 0 to `fragmentsAmount` hold together.
  int NotesUpTo(int fragmentsAmount) const;

 private:
  void WhenWoken() override;
  // The panel is set up before the first frame.
  void WhenStarted() override;
  Routine DoReadSong(int fragmentsAmount, float delay);

  Ref<Job> reading;
  bool finished = false;
};

}  // namespace bawl
