/*
 * Shows and hides panels of each transition type and measures, in simulated frames, when they
 * become active, finish fading or call back. Each test gets its panel from NewPanel, which uses
 * one type for both directions and a fade of 0.3 seconds, and the expected times build on that.
 * The last test taps a fading panel to see which clicks get through.
 */
#include "core/ui/panel_transitions.h"

#include "scenes/widgets/widgets.h"
#include "tests/support/ui_test.h"

namespace bawl {
namespace {

using Type = PanelTransitions::TypeTransitions;

class PanelTransitionsTest : public UiTest {
 protected:
  PanelTransitions& NewPanel(Type type) {
    auto& panel = widgets::MakePanel<PanelTransitions>(canvas->node().AddChild("Panel"));
    panel.typeShow = panel.typeHide = type;
    panel.panelPunch = panel.node().AddChild("Window");
    panel.fadeTime = 0.3f;
    return panel;
  }

  // Steps one frame at a time and gives the time passed. A condition that already holds gives 0,
  // which is how the callbacks made at once are recognised. The limit of 120 frames ends the wait
  // for a condition that never comes true.
  template <class Condition>
  double SecondsUntil(Condition done) {
    int frames = 0;
    for (; !done() && frames < 120; ++frames) RunFrames();
    return frames * kFrame;
  }
};

TEST_F(PanelTransitionsTest, AShowWaitsForBothDelays) {
  PanelTransitions& panel = NewPanel(Type::Fade);
  panel.delayShow = 0.2f;
  panel.node().SetActive(false);
  // The argument delays the activation by 0.5 seconds. Only then does delayShow run, and 0.2 of
  // delay plus 0.3 of fading make the second 0.5.
  panel.Show(0.5f);
  EXPECT_NEAR(SecondsUntil([&] { return panel.IsActive(); }), 0.5, 0.04);
  EXPECT_EQ(panel.panelFade->alpha, 0);
  EXPECT_NEAR(SecondsUntil([&] { return panel.panelFade->alpha == 1; }), 0.5, 0.04);
}

TEST_F(PanelTransitionsTest, EachKindOfHideCallsBackWhenThePanelIsGone) {
  // With a 0.3 second fade the callback comes after 0.4 when the panel is deactivated and after
  // 0.5 when it is destroyed; `obligue` brings both down to 0.
  const struct {
    Type type;
    bool obligue, deactivates, destroys;
    double seconds;
  } cases[] = {
      {Type::None, false, true, false, 0},   {Type::None, false, true, true, 0.5},
      {Type::Fade, false, true, false, 0.4}, {Type::Fade, false, true, true, 0.5},
      {Type::Fade, true, true, false, 0},    {Type::Fade, true, true, true, 0},
      {Type::Punch, false, true, false, 0},  {Type::Punch, false, false, false, 0.15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Half of the cases destroy the panel, and a Ref then turns false where a plain reference
    // would dangle.
    const Ref panel = NewPanel(c.type);
    panel->DesactiveWhenHide = c.deactivates;
    panel->DestroyWhenHide = c.destroys;
    // Shared with the callback, so the flag stays valid even if the callback runs after this turn
    // of the loop.
    const auto called = std::make_shared<bool>(false);
    panel->Hide(c.obligue, 0, [called] { *called = true; });
    EXPECT_NEAR(SecondsUntil([&] { return *called; }), c.seconds, 0.04);
    // The last case neither deactivates nor destroys, yet IsActive must be false there too.
    EXPECT_TRUE(c.destroys ? !panel : !panel->IsActive());
  }
}

TEST_F(PanelTransitionsTest, AFadingPanelIgnoresASecondTap) {
  PanelTransitions& panel = NewPanel(Type::Fade);
  int clicks = 0;
  panel.Listen(Box(panel.node(), Fill()).Add<Button>().onClick, [&] {
    ++clicks;
    panel.Hide();
  });
  Tap({100, 100});
  // The first tap has just begun the fade, so the button is still there but must not answer.
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);

  RunFor(1);
  panel.Show(0);
  // Only a third of the fade time has passed, so a panel being shown has to take taps before it is
  // fully opaque.
  RunFor(0.1);
  Tap({100, 100});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace bawl
