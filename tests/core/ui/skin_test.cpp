/*
 * Checks the skin components that take their looks from a FlexibleUIData table: buttons, texts and
 * toggle rows. The first test walks the table the game loads, while the text test builds a small
 * one in memory and applies it by calling Skin by hand. The button and toggle tests go through
 * simulated touches, so their coordinates depend on the sizes set here.
 */
#include "core/ui/skin/flexible_ui_text.h"
#include "core/ui/skin/flexible_ui_toggle.h"
#include "scenes/widgets/widgets.h"
#include "tests/support/ui_test.h"

namespace bawl {
namespace {

using namespace UITools;
using SkinTest = UiTest;

TEST_F(SkinTest, EveryButtonStyleOfTheTableHasItsSprite) {
  for (const auto& style : engine().resources().Load<FlexibleUIData>(FlexibleUIData::kPath)->flexibleUIButtons) {
    for (const auto& look : style.buttonProperties)
      EXPECT_TRUE(Sprite::Find(engine().resources(), look.buttonSprite)) << style.name;
  }
}

TEST_F(SkinTest, AButtonSquashesEvenInAPauseUnlessItIsDisabled) {
  // The button is 190 across and centred on x = 100, so it begins at x = 5. Squashed to 0.9 it
  // begins at 14.5, which leaves a finger at 10 outside, and the click must still count.
  FlexibleUIButton& button =
      widgets::RoundButton(canvas->node(), "Go", "icon_play", widgets::Tint::Green, At(kBottomLeft, {100, 100}, 190));
  int clicks = 0;
  button.Listen(button.OnClickEvent(), [&] { ++clicks; });
  // Game time all but stands still, so the squash can finish within 0.2 seconds only if it runs on
  // real time.
  engine().time().scale = 1e-6f;
  // The enabled round comes first and makes the one click; the count staying at 1 in the second
  // round shows that a disabled button adds none.
  for (const bool interactable : {true, false}) {
    button.interactable = interactable;
    Finger(Phase::Down, {10, 100});  // On the rim, which shrinks away from under the finger.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(button.node().LocalScale().x, interactable ? 0.9f : 1);
    Finger(Phase::Up, {10, 100});
    RunFor(0.2);
    EXPECT_FLOAT_EQ(button.node().LocalScale().x, 1);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(SkinTest, TheLastTextStyleOfANameWinsAndRichTextTakesItsSizeFromTheParallelList) {
  const auto table = std::make_shared<FlexibleUIData>();
  // Both entries share a name and the second must win. The mesh sizes below are matched by
  // position, so index 1 gives 21, while the uppercase modifier still comes from this table.
  table->flexibleUIText = {{{.name = "Loud", .fontSize = 10}},
                           {{.name = "Loud", .fontSize = 20, .modifier = TextModifier::ToUppercase}, false}};
  table->flexibleUITextMesh = {{{.fontSize = 11}}, {{.fontSize = 21}}};
  // The type_identity argument lets each call choose the skin class by deduction. The table and
  // style are set before Skin is called, since it reads them.
  const auto skinned = [&]<class Skin>(std::type_identity<Skin>, const char* style) -> Label& {
    Label& label = Box({0, 0}, {100, 100}).Add<Label>();
    label.SetText("olé");
    Skin& skin = label.node().Add<Skin>();
    skin.skinData = table;
    skin.textType.enumSelected = style;
    skin.Skin();
    return label;
  };
  EXPECT_EQ(skinned(std::type_identity<FlexibleUIText>(), "Loud").format.fontSize, 20);
  EXPECT_EQ(skinned(std::type_identity<FlexibleUITextMesh>(), "Loud").format.fontSize, 21);
  EXPECT_EQ(skinned(std::type_identity<FlexibleUITextMesh>(), "Loud").text(), "OLÉ");
  // Style names are case sensitive: "loud" finds no entry and the text stays as it was.
  EXPECT_EQ(skinned(std::type_identity<FlexibleUIText>(), "loud").text(), "olé");
}

TEST_F(SkinTest, AToggleRowIsCentredAndAnnouncesOnlyChangesByTouch) {
  const auto recipe = [](Node& root) {
    UiRect::Of(root).Place(At(kBottomLeft, {400, 100}, {600, 100}));
    auto& toggles = root.Add<FlexibleUIToggle>();
    toggles.toggleType.enumSelected = "Tabs";
    // Three toggles of 100 with gaps of 20 take 340, so in a row centred on 400 they begin at 230
    // and have their centres at 280, 400 and 520.
    toggles.toggleQuantity = 3;
    toggles.toggleSize = {100, 100};
    toggles.toggleSpace = 20;
  };
  auto& row = canvas->node().Assemble("Tabs", recipe).Require<FlexibleUIToggle>();
  std::vector<int> changes;
  row.Listen(row.OnToggleChangeEvent(), [&](int index) { changes.push_back(index); });

  // Toggle 0 is current at the start, so the tap at 280 changes nothing. 520 selects 2, its repeat
  // is silent, 640 is inside the row but past the last toggle, and 400 selects 1.
  for (const float x : {280, 520, 520, 640, 400}) Tap({x, 100});
  // A change made by code is not announced, but the colours below show that it took effect.
  row.SetCurrentToggle(2);
  EXPECT_THAT(changes, testing::ElementsAre(2, 1));
  const auto faces = row.node().GetAllBelow<UiImage>();
  EXPECT_EQ(faces[0]->color, faces[1]->color);
  EXPECT_NE(faces[1]->color, faces[2]->color);
}

}  // namespace
}  // namespace bawl
