#pragma once

#include <string>
#include <vector>

#include "app/data/structs.h"

namespace bawl {

class DataReader;

// The writing paper of each doll.
struct LettersSetupInfo {
  static constexpr const char* kFile = "data/letters.json";

  struct BabyLetterSetup {
    Structs::Babies baby{};
    std::string pattern;  // A sprite.
    Color colorTop;
    Color colorBot;
    Color colorBorder;
    Color topLeft;
    Color topRight;
    Color botLeft;
    Color botRight;
  };

  // Null for a doll that has none.
  const BabyLetterSetup* GetLetterSetup(Structs::Babies babyId) const;

  std::vector<BabyLetterSetup> lettersSetups;
};

void ReadFields(DataReader& in, LettersSetupInfo& letters);

}  // namespace bawl
