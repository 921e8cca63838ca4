// One cell of the minigame selector: the game's picture and the portrait of the doll that hosts it.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

struct BabyInfo;
class UiImage;

class ItemMinigamesSelector : public Component {
 public:
  Ref<UiImage> minigameIcon;
  Ref<UiImage> newIcon;
  Ref<UiImage> lockedIcon;
  Ref<UiImage> babyIcon;

  // Shows that entry of the game's minigames, or hides the cell if there is none.
  void Setup(int index);
  void OnClickMinigame();

 private:
  int _index = 0;
  const BabyInfo* _babyInfo = nullptr;
};

}  // namespace bawl
