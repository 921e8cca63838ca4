// Every panel of the menus, in every language and on the squarest and the widest screen.
#include "core/ui/layout/fitters.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "home/dresser/category_ui.h"
#include "home/rewards/coin_counter.h"
#include "home/tasks/task_popup.h"
#include "scenes/dresser/dressing_up.h"
#include "scenes/game.h"
#include "scenes/home/house.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/minigames/shell.h"
#include "scenes/parents/parents_area.h"
#include "scenes/services/ad_screens.h"
#include "scenes/widgets/widgets.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

constexpr float kSmallestTarget = 110;
// What a child taps to find things, such as a dresser's tabs, gets a whole finger.
constexpr float kChildsTarget = 150;
constexpr float kSmallestText = 30;

// Builds one panel from its plan, simulates once so that the layout is worked out, measures the
// texts, ribbons, buttons and tabs, and destroys the panel so that the next plan starts on a free
// canvas.
void CheckPanel(Engine& engine, Canvas& canvas, void (*plan)(Node&)) {
  Node& panel = canvas.node().Assemble("Panel", [plan](Node& root) {
    plan(root);
    // Parts that the plan starts out hidden are shown as well, or their texts and buttons would go
    // unmeasured.
    root.Walk([](Node& node) { node.SetActive(true); });
    // These read the player as soon as they are active, and there is none here.
    for (CategoryUI* tab : root.GetAllBelow<CategoryUI>()) tab->SetEnabled(false);
    for (TaskPopup* tasks : root.GetAllBelow<TaskPopup>()) tasks->SetEnabled(false);
    for (CoinCounter* coins : root.GetAllBelow<CoinCounter>()) coins->node().SetActive(false);
    // The entrance begins at its final scale, so the sizes measured below do not depend on how far
    // the animation has come.
    for (PopIn* entrance : root.GetAllBelow<PopIn>()) entrance->from = 1;
    // A label may shrink to fit its box, but no further than this, so a text that would need to be
    // smaller fails the check of Fits() below.
    for (Label* label : root.GetAllBelow<Label>()) label->format.minFontSize = kSmallestText;
  });
  engine.Simulate();

  for (Label* label : panel.GetAllBelow<Label>())
    EXPECT_TRUE(label->text().empty() || label->Fits()) << label->node().Path();
  const Rect screen{{0, 0}, engine.ScreenSize()};
  // A title keeps its full size: its ribbon has room to grow, and does so without leaving the screen.
  for (const WidthForLabel* ribbon : panel.GetAllBelow<WidthForLabel>()) {
    // The ribbon has to be as wide as its text and padding together, with one unit of slack for
    // rounding.
    EXPECT_LE(ribbon->label->Measure().x + ribbon->padding, ribbon->rect().size().x + 1) << ribbon->node().Path();
    const Rect area = ribbon->rect().WorldRect();
    // Both corners are drawn in by one unit, so a ribbon flush with the screen passes: a right
    // edge at the full width w is tested at w - 1.
    EXPECT_TRUE(screen.Contains(area.min + 1.0f) && screen.Contains(area.max - 1.0f)) << ribbon->node().Path();
  }
  for (const PointerHandler* handler : panel.GetAllBelow<PointerHandler>()) {
    // The search starts at the parent, so a handler that sits on the scroll view itself is still
    // checked.
    if (handler->node().parent()->GetAbove<ScrollView>()) continue;  // Most of what scrolls is off screen.
    const Rect area = handler->rect().WorldRect();
    const Vec2 size = handler->rect().size();
    EXPECT_TRUE(screen.Contains(area.min + 1.0f) && screen.Contains(area.max - 1.0f)) << handler->node().Path();
    // The shorter side decides: a button of 300 by 100 is too small however wide it is.
    EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << handler->node().Path();
  }
  // Here scroll views are no exception. A tab may be scrolled out of sight, so its position is not
  // checked, but its size always is.
  for (const CategoryUI* tab : panel.GetAllBelow<CategoryUI>()) {
    const Vec2 size = UiRect::Of(tab->node()).size();
    EXPECT_GE(std::min(size.x, size.y), kChildsTarget) << tab->node().Path();
  }
  panel.Destroy();
}

// Gives SharedPopups, which also wants a minigame, the one-argument form that CheckPanel takes.
// The root is stretched before the popups are laid out inside it.
void MinigamePopups(Node& root) {
  UiRect::Of(root).Place(Fill());
  minigame::SharedPopups(root, Structs::MiniGames::Cake);
}

TEST(MenuLayoutTest, TextIsLegibleAndButtonsAreBigAndOnScreen) {
  for (const std::string_view language : Localization::kLanguages) {
    // The first size is 4:3 and the second 20:9. A layout tends to run out of width on the one and
    // out of height on the other.
    for (const IVec2& size : {IVec2(1024, 768), IVec2(1600, 720)}) {
      // The paths of the nodes are the same in each round, so a failure needs the language and
      // size to be found again.
      SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
      // The language and the size are set when the device is made, so each combination gets a
      // device and a game of its own.
      platform::HeadlessPlatform device({.size = size, .language = std::string(language)});
      Game game(device.platform(), 1);
      Canvas& canvas = widgets::ScreenCanvas(game.engine().scenes().Root(), "Canvas");
      using namespace menu;
      // The list deduces its type from the function names, so each plan must have the signature
      // void(Node&). A new panel is covered once its name is added.
      for (const auto plan : {MainButtons,
                              WorldMap,
                              News,
                              NeedPrompt,
                              TermsToAccept,
                              TermsToRead,
                              Slides,
                              Settings,
                              RateUs,
                              UpdateNotice,
                              MessageBox,
                              Album,
                              DailyTasks,
                              dressing::HouseDresser,
                              dressing::BoothDresser,
                              parents::Area,
                              parents::AgeGate,
                              ads::ConsentForm,
                              ads::DollCard,
                              house::GiftPanel,
                              house::CoinGift,
                              MinigamePopups}) {
        CheckPanel(game.engine(), canvas, plan);
      }
    }
  }
}

}  // namespace
}  // namespace bawl
