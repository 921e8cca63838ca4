/*
 * Reads the writing papers and finds the one for a doll. Once read, the list is checked against
 * GameInfoManager's dolls, so those must be loaded first.
 */
#include "app/data/letters_setup_info.h"

#include "app/data/data_reader.h"
#include "app/data/game_info_manager.h"

namespace bawl {

// If a doll is listed twice, the first record wins. The pointer leads into lettersSetups and lasts
// only while that vector is unchanged.
const LettersSetupInfo::BabyLetterSetup* LettersSetupInfo::GetLetterSetup(Structs::Babies babyId) const {
  return FindRecord(lettersSetups, babyId, &BabyLetterSetup::baby);
}

static void ReadFields(DataReader& in, LettersSetupInfo::BabyLetterSetup& setup) {
  in.Required("baby", setup.baby);
  in.Required("pattern", setup.pattern);
  in.Required("colorTop", setup.colorTop);
  in.Required("colorBot", setup.colorBot);
  in.Required("colorBorder", setup.colorBorder);
  in.Required("topLeft", setup.topLeft);
  in.Required("topRight", setup.topRight);
  in.Required("botLeft", setup.botLeft);
  in.Required("botRight", setup.botRight);
}

void ReadFields(DataReader& in, LettersSetupInfo& letters) {
  in.Required("lettersSetups", letters.lettersSetups);
  // Goes through the dolls, not the papers: a doll without paper is rejected by name.
  for (const BabyData& baby : GameInfoManager::Instance()->babies) {
    if (!letters.GetLetterSetup(baby.babyName)) in.Reject("lettersSetups", "expected a record of " + baby.name);
  }
}

}  // namespace bawl
