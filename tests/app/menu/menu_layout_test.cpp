// Every panel of the menus, in every language and on the squarest and the widest screen.
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "scenes/game.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/parents/parents_area.h"
#include "scenes/services/ad_screens.h"
#include "scenes/widgets/widgets.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

constexpr float kSmallestTarget = 110;
constexpr float kSmallestText = 30;

void CheckPanel(Engine& engine, Canvas& canvas, void (*plan)(Node&)) {
  Node& panel = canvas.node().Assemble("Panel", [plan](Node& root) {
    plan(root);
    root.Walk([](Node& node) { node.SetActive(true); });
    for (PopIn* entrance : root.GetAllBelow<PopIn>()) entrance->from = 1;
    for (Label* label : root.GetAllBelow<Label>()) label->format.minFontSize = kSmallestText;
  });
  engine.Simulate();

  for (Label* label : panel.GetAllBelow<Label>())
    EXPECT_TRUE(label->text().empty() || label->Fits()) << label->node().Path();
  const Rect screen{{0, 0}, engine.ScreenSize()};
  for (const PointerHandler* handler : panel.GetAllBelow<PointerHandler>()) {
    if (handler->node().parent()->GetAbove<PagingView>()) continue;  // All but one of its pages are off screen.
    const Rect area = handler->rect().WorldRect();
    const Vec2 size = handler->rect().size();
    EXPECT_TRUE(screen.Contains(area.min + 1.0f) && screen.Contains(area.max - 1.0f)) << handler->node().Path();
    EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << handler->node().Path();
  }
  panel.Destroy();
}

TEST(MenuLayoutTest, TextIsLegibleAndButtonsAreBigAndOnScreen) {
  for (const std::string_view language : Localization::kLanguages) {
    for (const IVec2& size : {IVec2(1024, 768), IVec2(1600, 720)}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
      platform::HeadlessPlatform device({.size = size, .language = std::string(language)});
      Game game(device.platform(), 1);
      Canvas& canvas = widgets::ScreenCanvas(game.engine().scenes().Root(), "Canvas");
      using namespace menu;
      for (const auto plan :
           {MainButtons, WorldMap, News, NeedPrompt, TermsToAccept, TermsToRead, Slides, Settings, RateUs, UpdateNotice,
            MessageBox, parents::Area, parents::AgeGate, ads::ConsentForm, ads::DollCard}) {
        CheckPanel(game.engine(), canvas, plan);
      }
    }
  }
}

}  // namespace
}  // namespace bawl
