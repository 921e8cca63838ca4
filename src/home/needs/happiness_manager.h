#pragma once

#include <string>

#include "app/data/happiness_gifts_info.h"
#include "engine/scene/component.h"

namespace bawl {

struct BabyInfo;

// Filling a need earns happiness points, one count for all the dolls, which climbs the ladder of gifts. A doll whose
// needs are all full may also write the child a letter. What changes the count or a letter saves.
class HappinessManager : public Component {
 public:
  using HappinessGift = HappinessGiftsInfo::HappinessGift;

  // The points towards the current gift. Setting them does not save.
  int happinessAmount() const { return _happinessAmount; }
  void SetHappinessAmount(int amount);

  // Call it when a need's bar has finished moving. Answers whether `level` is full; if it is, and that doll's gain is
  // pending, grants the gain and perhaps a letter.
  bool CheckStatLevels(Structs::Babies babyId, float level);

  // Whether the doll's last letter is long enough ago.
  bool CheckLastLetter(const BabyInfo& baby) const;
  void ReadLetter(Structs::Babies babyId);
  // The reward for a letter accepted.
  void GainHappiness();

  // The first gift not owned yet; null when all are.
  const HappinessGift* GetCurrentGift() const;
  // Hands over the current gift if the points reach it, and answers it. They stand until ResetHappinessBar.
  const HappinessGift* CheckUnlockGift();
  void ResetHappinessBar();

  HappinessGiftsInfo happinessInfo;
  // The doll one of whose needs has just become full; All (-1) for none. It is not saved.
  Structs::Babies happinessGainPending = Structs::Babies::All;

 private:
  void Gain(int points, const std::string& gainType);

  int _happinessAmount = 0;
};

}  // namespace bawl
