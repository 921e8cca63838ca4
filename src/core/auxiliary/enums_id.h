// General-purpose identifiers that nothing uses yet. None is saved; the game's own vocabulary is in Structs.
#pragma once

namespace bawl {

struct EnumsID {
  enum class Currency { Coins, Glowdrops, GoldenPacifiers };
  enum class Direction { Left, Right, Up, Down };
  enum class Language { English, Spanish, German, French, Italian, Portuguese };
  enum class SoundKind { Effect, Music, Voice };
};

}  // namespace bawl
