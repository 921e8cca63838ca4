/*
 * Builds the two node trees behind the parents' area, the age question and the area itself, and
 * registers each builder under its panel's own template path. Area makes the controlling panel
 * first, then hangs the entrance, registration, main panel and child's form under one root and
 * hands each of them to the controller. AgeGate wires a single dialog to its own panel in the same
 * way.
 */
#include "scenes/parents/parents_area.h"

#include "engine/scene/scenes.h"
#include "scenes/parents/parents_parts.h"
#include "services/parents/panel_age.h"
#include "services/parents/panel_create_child.h"
#include "services/parents/panel_parents.h"
#include "services/parents/panel_parents_main.h"
#include "services/parents/panel_register.h"

namespace bawl {
namespace parents {
namespace {

using namespace widgets;

Node& Entrance(Node& root, PanelParents& area) {
  Node& entrance = Group(root, "Entrance");
  Node& window = Frame(entrance, "Window", At({0, -30}, {1360, 820}));
  Ribbon(window, "ParentsTitle", 900);
  Node& sheet = Picture(window, "Sheet", "well", Fill({84, 250, 84, 136})).node();
  Picture(sheet, "Doll", "Yolpa", At(kMiddleLeft, {170, 0}, 370));
  Picture(sheet, "Pet", "Harrup", At(kMiddleLeft, {310, -84}, 200));
  // The pet's picture ends at 310 + 100 = 410 from the sheet's left edge, so the text starts at
  // 430.
  Words(sheet, "ParentsWelcome", TextStyle::Body, Fill({430, 24, 40, 24})).format.alignment = kMiddleLeft;
  OnClick(WideButton(window, "Enter", "icon_lock", "ParentsEnter", Tint::Green,
                     At(kBottomCenter, {0, 152}, {720, kWideButton.y})),
          area, &PanelParents::OnClickInitButton);
  OnClick(CloseButton(window), area, [&area] { area.Hide(); });
  return entrance;
}

}  // namespace

void Area(Node& root) {
  auto& area = MakePanel<PanelParents>(root);
  Backdrop(root, "Sky", "backdrop_clouds");
  area.panelInit = Entrance(root, area);
  area.panelRegister = Registration(root);
  // Registration makes no close button for its form, because leaving it must hide the whole area
  // and only this function has that panel. The lookup depends on the name "Form" given there.
  OnClick(CloseButton(area.panelRegister->node().At("Form")), area, [&area] { area.Hide(); });
  area.panelParentsMain = MainPanel(root);
  // Made last so that it lies over the registration form and the main panel, which are its
  // siblings.
  area.panelCreateChild = ChildForm(root);
}

// All of it keeps to the top of the screen, clear of an on-screen keyboard.
void AgeGate(Node& root) {
  auto& gate = MakePanel<PanelAge>(root);
  Node& window = Dialog(root, {1100, 600}, "AgeTitle");
  // Dialog has already placed the window, and this moves it: the centre 370 below the screen's
  // top, less half of 600, leaves a gap of 70.
  UiRect::Of(window).Place(At(kTopCenter, {0, -370}, {1100, 600}));
  Words(window, "AgeQuestion", TextStyle::Body, At({0, 125}, {900, 80}));

  Node& box = Picture(window, "Year", "well", At({0, -10}, {440, 170})).node();
  gate.ageText = Text(box, "Digits", TextStyle::Heading, Fill(16));
  gate.ageText->format.fontSize = 104;
  gate.inputText = box.Add<InputField>();
  // What is typed goes to a hidden label, so the large digits that are seen are those of
  // `ageText`.
  gate.inputText->label = Hidden(Text(box, "Typed", TextStyle::Body));
  gate.inputText->content = InputField::Content::Digits;
  gate.inputText->characterLimit = 4;

  Label& notice = Words(window, "AgeTooLow", TextStyle::Body, At({0, -165}, {900, 110}));
  notice.color = Rgb(0xD6457F);
  gate.lowAgeText = notice.node();
  gate.okButton = Group(window, "Confirm", At({340, -10}, kButton));
  gate.okButton->Add<PopIn>(0.3f);
  OnClick(RoundButton(*gate.okButton, "Ok", "icon_check", Tint::Green, Fill()), gate, &PanelAge::ConfirmAge);
  OnClick(CloseButton(window), gate, [&gate] { gate.Hide(); });
}

}  // namespace parents

void DefineParentsArea(Scenes& scenes) {
  scenes.DefineTemplate(PanelParents::TemplatePath(), parents::Area);
  scenes.DefineTemplate(PanelAge::TemplatePath(), parents::AgeGate);
}

}  // namespace bawl
