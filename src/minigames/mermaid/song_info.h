// The piano's tune, read from data/song_info.json: phrases of notes, each note with its length in beats. The child
// hears and repeats the first phrase, then the first two, and so on to the whole tune.
#pragma once

#include <vector>

#include "app/data/data_asset.h"
#include "app/data/structs.h"

namespace bawl {

struct SongInfo : DataAsset<SongInfo> {
  static constexpr const char* kFile = "data/song_info.json";

  struct NoteInfo {
    Structs::MusicalNotes note{};
    float time = 1;
  };
  struct FragmentSong {
    std::vector<NoteInfo> notes;
  };

  std::vector<FragmentSong> fragments;
};

void ReadFields(DataReader& in, SongInfo& info);

}  // namespace bawl
