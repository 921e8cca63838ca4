/*
 * Runs the tune as a cycle of reading and playing back. ReadSong locks the keys, clears the staff
 * and starts the routine that puts up the notes and unlocks the keys. CheckCurrentNote then
 * compares each pressed key with the staff, and either a mistake or a finished phase leads back to
 * ReadSong, until the last phase ends the game. The panel's currentNotes is the expected answer,
 * and currentNoteIndex is the place reached in it.
 */
#include "minigames/mermaid/mermaid_manager.h"

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "core/util/gauges.h"
#include "minigames/mermaid/note_element.h"
#include "minigames/mermaid/panel_mermaid_game.h"
#include "minigames/mermaid/song_info.h"

namespace bawl {
namespace {

using Note = Structs::MusicalNotes;

constexpr float kFirstReadingDelay = 2;
constexpr float kReadingDelay = 2;
constexpr float kRestAfterReading = 1;
constexpr float kRestAfterPhase = 1;
constexpr float kFinishDelay = 1;

}  // namespace

void MermaidManager::WhenWoken() {
  instance = *this;
  Gauges::Publish(*this, "pianoPhase", [this] { return currentPhase; });
  Gauges::Publish(*this, "pianoNote", [this] { return currentNoteIndex; });
  Gauges::Publish(*this, "pianoKeysLive", [this] { return panelMermaid && panelMermaid->KeysLive() ? 1 : 0; });
}

void MermaidManager::WhenStarted() { panelMermaid->Setup(); }

void MermaidManager::InitGame() {
  currentPhase = 0;
  currentNoteIndex = 0;
  ReadSong(0, kFirstReadingDelay);
}

int MermaidManager::NotesUpTo(int fragmentsAmount) const {
  int count = 0;
  // The bound is inclusive and stops at the end of the song: with phrases of 3, 4 and 5 notes, 1
  // gives 7 and 9 gives 12.
  for (int i = 0; i <= fragmentsAmount && i < std::ssize(song->fragments); ++i)
    count += std::ssize(song->fragments[i].notes);
  return count;
}

void MermaidManager::ReadSong(int fragmentsAmount, float delay) {
  // One reading at a time, and each from its first note.
  Stop(reading);
  currentNoteIndex = 0;
  // Locked before the staff is cleared, since a press during the reading would be checked against
  // a half-filled staff.
  panelMermaid->SetKeyNotes(false);
  panelMermaid->CleanPartiture();
  reading = StartRoutine(DoReadSong(fragmentsAmount, delay));
}

Routine MermaidManager::DoReadSong(int fragmentsAmount, float delay) {
  co_await Seconds(delay);
  for (int i = 0; i <= fragmentsAmount && i < std::ssize(song->fragments); ++i) {
    for (const SongInfo::NoteInfo& info : song->fragments[i].notes) {
      panelMermaid->CreateNote(info.note);
      PlaySoundNote(info.note);
      // A note of time 2 at the factor 0.5 lasts one second, so a larger factor reads more slowly.
      co_await Seconds(info.time * speedFactor);
      if (stopNotes) StopSoundNote(info.note);
    }
  }
  co_await Seconds(kRestAfterReading);
  panelMermaid->MuteNoteColors();
  panelMermaid->SetKeyNotes(true);
  panelMermaid->ShowPlayHint();
}

void MermaidManager::CheckCurrentNote(Note note) {
  // On an empty staff the index and the size are both 0, so the press is dropped before the staff
  // is indexed.
  if (finished || currentNoteIndex >= std::ssize(panelMermaid->currentNotes)) return;
  if (note != panelMermaid->currentNotes[currentNoteIndex]->note) return FailAndReset();
  panelMermaid->currentNotes[currentNoteIndex]->SetColor(true);
  ++currentNoteIndex;
  CheckEndPhase();
}

void MermaidManager::CheckEndPhase() {
  // With 7 notes on the staff this passes after the seventh right key, when the index has become
  // 7.
  if (currentNoteIndex != std::ssize(panelMermaid->currentNotes)) return;
  // The phase is complete: nothing more is played until the next reading, nor ever after the last.
  panelMermaid->SetKeyNotes(false);
  ++currentPhase;
  currentNoteIndex = 0;
  // The host claps, and sparkles burst over her.
  EventsManager::CastShowVfx(Structs::VfxTypes::ActionSuccesful);
  // The phase has already been advanced: in a song of 3 phrases, finishing phase 2 makes it 3,
  // which fails this test and ends the game.
  if (currentPhase < std::ssize(song->fragments)) {
    PlaySound(SoundBank::GetRandomNiceClip());
    Delay(kRestAfterPhase, &MermaidManager::ContinueNextPhase);
  } else {
    finished = true;
    Delay(kRestAfterPhase, &MermaidManager::FinishGame);
  }
}

void MermaidManager::FailAndReset() {
  currentNoteIndex = 0;
  panelMermaid->CleanPartiture();
  // The phase stays as it is, so a mistake costs the notes played in this phase but none of the
  // phases before it.
  ReadSong(currentPhase, kReadingDelay);
}

void MermaidManager::ContinueNextPhase() { ReadSong(currentPhase, kReadingDelay); }

void MermaidManager::FinishGame() { panelMermaid->ShowPanelFinishGame(kFinishDelay); }

std::optional<SoundClip> MermaidManager::GetNoteClip(Note note) {
  switch (note) {
    case Note::Do:
      return SoundBank::noteC;
    case Note::Re:
      return SoundBank::noteD;
    case Note::Mi:
      return SoundBank::noteE;
    case Note::Fa:
      return SoundBank::noteF;
    case Note::Sol:
      return SoundBank::noteG;
    case Note::La:
      return SoundBank::noteA;
    case Note::Si:
      return SoundBank::noteB;
    case Note::DoMajor:
      return SoundBank::noteCmajor;
  }
  // A note outside the cases above has no clip, and the two methods below then do nothing.
  return std::nullopt;
}

void MermaidManager::PlaySoundNote(Note note) {
  if (const auto clip = GetNoteClip(note); clip && SoundManager::instance) {
    SoundManager::instance->PlaySfx(*clip, false, 1);
  }
}

void MermaidManager::StopSoundNote(Note note) {
  if (const auto clip = GetNoteClip(note); clip && SoundManager::instance) SoundManager::instance->StopClip(*clip);
}

}  // namespace bawl
