// Who is who: the skin, eyes and hair of each of the fifty dolls.
#pragma once

#include <span>
#include <string>

#include "art/cast/doll/hair.h"
#include "art/cast/dye.h"
#include "art/cast/motifs.h"

namespace bawl::art {

struct Look {
  std::string name;
  Hex skin, eyes, hair;
  Fringe fringe;
  Hairdo hairdo;
  int lashes;  // 0 to 2.
  // What she always has in her hair: a clip, a hat, or neither. The dolls who host a game get theirs from a costume.
  Motif clip = Motif::None;
  Hex favorite = kPink;  // The colour of that, and of her hair ties.
  Shape (*hat)() = nullptr;
  bool freckles = false;
};

std::span<const Look> Looks();
// Throws when there is no such doll.
const Look& LookOf(const std::string& name);

Shape HairOf(const Look& look);
Finish SkinOf(const Look& look);
Finish FeaturesOf(const Look& look);

}  // namespace bawl::art
