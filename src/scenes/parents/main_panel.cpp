#include "app/data/data_asset.h"
#include "scenes/parents/parents_parts.h"
#include "services/parents/button_shop_url.h"
#include "services/parents/panel_buy_babies.h"
#include "services/parents/panel_child_list.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_custom_poster.h"
#include "services/parents/panel_email_sent.h"
#include "services/parents/panel_parents_main.h"

namespace bawl::parents {
namespace {

using namespace widgets;

constexpr int kShopButtons = 4;

// Answers its label.
Label& Tab(PanelParentsMain& panel, const char* name, const char* icon, float x, void (PanelParentsMain::*open)()) {
  FlexibleUIButton& tab = PictureButton(panel.node(), name, "card", At(kTopCenter, {x, -96}, {480, 140}));
  Picture(OnClick(tab, panel, open).node(), "Icon", icon, At(kMiddleLeft, {84, 4}, 96));
  return Words(tab.node(), std::string("Parents") + name, TextStyle::Heading, Fill({140, 28, 36, 20}));
}

PanelBuyBabies& Shops(Node& parent) {
  auto& panel = Sheet<PanelBuyBabies>(parent, "PanelBuyBabies");
  panel.shopsSettings = ReadData<ShopsSettings>(panel.resources());
  Node& window = Frame(panel.node(), "Window", At({0, -70}, {1560, 780}));
  Words(window, "ShopsHeading", TextStyle::Heading, At({0, 255}, {1300, 100}));
  // The shelf is as long as the shops on it: two of them stand on a shelf of their own size, not at the middle of an
  // empty one.
  Node& row = Row(window, "Shops", At({0, -10}, {1400, 400}), 24);
  auto& stack = row.Require<StackLayout>();
  stack.fitContent = true;
  stack.padding = {.left = 40, .right = 40};
  UiRect::Of(Picture(row, "Shelf", "well", Fill()).node()).ignoreLayout = true;
  for (int i = 0; i < kShopButtons; ++i) {
    FlexibleUIButton& card = PictureButton(row, "Shop", "card", At({0, 0}, {340, 372}));
    auto& shop = card.node().Add<ButtonShopUrl>();
    // Its picture over its name, so that a shop is known by both.
    shop.logo = Picture(card.node(), "Logo", "", At(kTopCenter, {0, -132}, 236));
    shop.title = Text(card.node(), "Name", TextStyle::Body, At(kBottomCenter, {0, 62}, {300, 96}));
    OnClick(card, shop, &ButtonShopUrl::OnClickShop);
    panel.buttonShops.push_back(shop);
  }
  Words(window, "ShopsNote", TextStyle::Body, At({0, -270}, {1300, 70}));
  return panel;
}

// It drops across the top of the page, which dims, so that it plainly lies over whatever it covers. A tap on the page
// puts it away, as does its button, which stays in reach above the shade.
PanelChildList& ChildrenDrawer(Node& root) {
  const Placement place = At(kTopCenter, {0, -380}, {1560, 400});
  PanelChildList& list = ChildList(root, place);
  Frame(list.node(), "Frame", place).SetSiblingIndex(0);
  Node& shade = Shade(list.node()).node();
  shade.SetSiblingIndex(0);
  auto& page = shade.Add<FlexibleUIButton>();
  page.pressed = Vec3(1);
  page.soundTapType = UITools::SoundTapType::UIBack;
  OnClick(page, list, [&list] { list.Hide(); });
  return list;
}

}  // namespace

PanelParentsMain& MainPanel(Node& parent) {
  auto& panel = Sheet<PanelParentsMain>(parent, "PanelParentsMain");
  Node& root = panel.node();
  panel.panelCustomPoster = PosterCarousel(root);
  panel.panelBuyBabies = Shops(root);
  panel.postersButtonText = Tab(panel, "Posters", "icon_poster", -250, &PanelParentsMain::OnClickPosters);
  panel.buyBabiesButtonText = Tab(panel, "Shops", "icon_gift", 250, &PanelParentsMain::OnClickBuyBabies);

  panel.panelChildList = ChildrenDrawer(root);
  Node& screen = SafeArea(root);
  OnClick(RoundButton(screen, "Home", "icon_home", Tint::Pink, At(kTopLeft, {110, -100}, 160)), panel,
          &PanelParentsMain::OnClickHome);
  OnClick(RoundButton(screen, "Children", "icon_parents", Tint::Blue, At(kTopRight, {-110, -100}, 160)), panel,
          &PanelParentsMain::OnClickChildren);
  panel.panelChildSelection = PosterOrder(root);
  panel.panelEmailSent = PosterReceipt(root);
  return panel;
}

}  // namespace bawl::parents
