/*
 * Reads the tune from its data and rejects an empty tune, an empty phrase or a note without a
 * positive length.
 */
#include "minigames/mermaid/song_info.h"

#include "app/data/data_reader.h"

namespace bawl {

static void ReadFields(DataReader& in, SongInfo::NoteInfo& entry) {
  in.Required("note", entry.note);
  in.Required("time", entry.time);
  // The negated test also catches NaN, which a plain time <= 0 would let through.
  if (!(entry.time > 0)) in.Reject("time", "expected a length above 0");
}

static void ReadFields(DataReader& in, SongInfo::FragmentSong& fragment) {
  in.Required("notes", fragment.notes);
  if (fragment.notes.empty()) in.Reject("notes", "expected at least one note");
}

void ReadFields(DataReader& in, SongInfo& info) {
  in.Required("fragments", info.fragments);
  if (info.fragments.empty()) in.Reject("fragments", "expected at least one phrase");
}

}  // namespace bawl
