// The handler of a decorating step owns its choices. When the step begins it puts their pictures on the bar's buttons
// and brings the bar up; a tap on a button shows that choice alone. The two balloon steps and the two castle steps
// each have a handler of their own, which answers only in its step.
#pragma once

#include <string>
#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class Screw;
class UiImage;

class PartyHandler : public Component {
 public:
  struct PartyElement {
    std::string icon;  // The sprite on the bar's button.
    Ref<Node> element;
  };

  Structs::PartyPhases phase{};
  // In the order of the bar.
  std::vector<PartyElement> partyElements;

  virtual void OnSelectPartyElementListener(int index) {}
  virtual void Setup(float delay) { StartRoutine(DoSetup(delay)); }

  void HideElements();
  void ShowBar();

 protected:
  void WhenActivated() override;

  // Fills the bar's buttons after the delay.
  Routine DoSetup(float delay);
  // With the step current, shows choice `index` and hides the others.
  bool ShowOnly(int index);
  bool IsCurrent() const;
};

class GarlandHandler : public PartyHandler {
 public:
  Ref<Node> wire;
  Ref<Screw> leftScrew, rightScrew;

  void PreSetup();
  void OnSelectPartyElementListener(int index) override;
  void Setup(float delay) override { StartRoutine(DoGarlandSetup(delay)); }
  // A screw has just been fixed.
  void CheckScrews();

 private:
  void WhenStarted() override { PreSetup(); }
  Routine DoGarlandSetup(float delay);
  bool BothFixed() const;
};

// The tables and the balloons: a choice, then the Next button.
class TablesHandler : public PartyHandler {
 public:
  void OnSelectPartyElementListener(int index) override;
  void Setup(float delay) override;

 private:
  void WhenStarted() override { HideElements(); }
};

class BalloonsHandler : public TablesHandler {};

// A castle, which the child then drags into place: the Next button comes when it is let go.
class SandCastleHandler : public TablesHandler {
 public:
  void OnSelectPartyElementListener(int index) override;
};

// A button on the bar, standing for the choice of that index in whichever step is on.
class PartyElementButton : public Component {
 public:
  int index = 0;
  Ref<UiImage> icon;

  void Setup(int newIndex, const std::string& sprite);
  void SelectElement();
};

}  // namespace bawl
