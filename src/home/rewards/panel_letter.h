// A short letter from the doll, on its own writing paper. It counts as read once it is set up; accepting it earns
// happiness.
#pragma once

#include "app/data/letters_setup_info.h"
#include "app/menu/on_demand_panel.h"

namespace bawl {

class Label;
class MeshImage;
class UiImage;

class PanelLetter : public OnDemandPanel<PanelLetter> {
 public:
  static constexpr const char* kName = "PanelLetter";

  Ref<Label> title, msg, sign;
  Ref<UiImage> icon, pattern;
  LettersSetupInfo lettersSetup;
  Ref<UiImage> colorTop, colorBot, colorBorder;
  Ref<MeshImage> meshImageColor;  // The paper.

  void Setup(Structs::Babies babyId, float delay);
  void AcceptButton();

 private:
  void UsePaper(const LettersSetupInfo::BabyLetterSetup& setup);
};

}  // namespace bawl
