#include "scenes/dresser/dressing_up.h"

#include "app/data/game_info_manager.h"
#include "app/data/item_tables.h"
#include "app/shell/scene_loader.h"
#include "core/ui/layout/fitters.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "home/dresser/buy_item_popup.h"
#include "home/dresser/category_ui.h"
#include "home/dresser/item_ui.h"
#include "home/dresser/panel_dresser.h"
#include "home/photos/panel_dresser_photos.h"
#include "scenes/home/home_scene.h"
#include "scenes/widgets/widgets.h"

namespace bawl {
namespace {

using namespace widgets;
using Structs::CategoryTypes;

// By the category's value. The last two are the photo booth's alone.
constexpr std::array kTabPictures{"CostumePimbra000", "Body001",      "Top001",        "Shoes001",
                                  "GlassesHeart001",  "LH_MetalWand", "icon_backdrop", "PimbraButton"};
constexpr int kHouseTabs = 6;
constexpr float kCell = 212;
constexpr float kCellGap = 6;
// A child's finger needs a tab of this size. The rail takes a second column rather than shrink them.
constexpr float kTabSize = 166;
constexpr float kRailHeight = 1056;

SpritePtr SpriteNamed(const Component& user, const std::string& name) { return user.resources().Load<Sprite>(name); }

size_t CountOf(CategoryTypes category) {
  const GameInfoManager& tables = *GameInfoManager::Instance();
  size_t count = tables.babies.size();
  VisitItems(tables, category, [&](const auto& table) { count = table.size(); });
  return count;
}

CategoryUI& Tab(Node& rail, CategoryTypes category, float size) {
  FlexibleUIButton& button = PictureButton(rail, ToString(category), "tile_white", At({0, 0}, size));
  Picture(button.node(), "Picture", kTabPictures[ToInt(category)], Fill(size * 0.09f));
  auto& tab = button.node().Add<CategoryUI>();
  tab.category = category;
  tab.button = button;
  tab.icon = button.image();
  tab.newIcon = Hidden(NewBadge(button.node())).node();
  OnClick(button, tab, &CategoryUI::OnClickCategory);
  return tab;
}

ItemUI& Cell(Node& grid) {
  FlexibleUIButton& button = Hidden(TileButton(grid, "Item", "", Tint::Yellow, At({0, 0}, kCell)));
  Node& node = button.node();
  auto& cell = node.Add<ItemUI>();
  cell.background = button.image();
  cell.backgroundOwnedSprite = SpriteNamed(cell, "tile_yellow");
  cell.backgroundUnownedSprite = SpriteNamed(cell, "tile_cream");
  cell.itemIcon = node.At("Icon").Require<UiImage>();
  cell.itemIcon->rect().Place(Fill({14, 22, 14, 6}));
  cell.equippedFrame = Picture(node, "Worn", "tile_chosen").node();
  Popping(Picture(*cell.equippedFrame, "Tick", "tick", At(kBottomRight, {-40, 46}, 92)));
  cell.coinPriceText = PriceTag(node);
  cell.coinPricePanel = cell.coinPriceText->node().parent();
  UiRect::Of(*cell.coinPricePanel).SetAnchoredPosition({4, 30});
  OnClick(button, cell, &ItemUI::OnClickItem);
  return cell;
}

// The sheet of cells down the right of the screen, `cellsAcross` wide and `headroom` short of the top, with the tabs
// along its left edge in as many columns as they need.
void AddShelves(Node& screen, Dresser& dresser, int tabs, int cellsAcross, float headroom) {
  constexpr float kSheetRim = 50, kSheetSlack = 22;
  const float sheetWidth = cellsAcross * (kCell + kCellGap) - kCellGap + 2 * kSheetRim + kSheetSlack;
  Node& sheet = Frame(screen, "Shelves", Between(kBottomRight, kTopRight, {-sheetWidth - 8, 8, 8, headroom}));
  dresser.grid = ScrollingGrid(sheet, "Grid", Fill({kSheetRim, kSheetRim, kSheetRim, 84}), Direction::Vertical,
                               Vec2(kCell), kCellGap);
  // The booth shows only what is owned, which may be two costumes or twenty.
  sheet.Add<ShortListFitter>().cells = dresser.grid->content->node().Get<GridLayout>();
  dresser.title = Ribbon(sheet, "", std::min(640.0f, sheetWidth - 60), -20);

  const int perColumn = static_cast<int>(kRailHeight / kTabSize);
  const int columns = (tabs + perColumn - 1) / perColumn;
  const Vec2 rail(columns * kTabSize, kRailHeight);
  Node& tabGrid =
      Grid(screen, "Tabs", At(kMiddleRight, {-sheetWidth - rail.x / 2 + 4, 0}, rail), Vec2(kTabSize), columns, 0);
  for (int i = 0; i < tabs; ++i) {
    dresser.categories.push_back(Tab(tabGrid, CategoryTypes(i), kTabSize));
    while (dresser.items.size() < CountOf(CategoryTypes(i)))
      dresser.items.push_back(Cell(dresser.grid->content->node()));
  }
}

template <class Panel>
Node& AddBottomBar(Node& screen, Panel& panel) {
  Node& bar = Group(screen, "Bottom");
  OnClick(RoundButton(bar, "Camera", "icon_camera", Tint::Orange, At(kBottomLeft, {128, 124}, 214)), panel,
          &Panel::OnClickCamera);
  OnClick(RoundButton(bar, "Reset", "icon_replay", Tint::Purple, At(kBottomLeft, {104, 316}, 160)), panel,
          &Panel::OnClickResetClothes);
  return bar;
}

// Both kinds offer the ad; only one can be paid.
BuyItemPopup& SalePopup(Node& screen, std::string name, bool affordable) {
  Node& root = Group(screen, std::move(name)).SetActive(false);
  auto& popup = root.Add<BuyItemPopup>();
  Node& window = Dialog(root, {1120, 700}, affordable ? "BuyTitle" : "BuyNoCoinsTitle");
  Glory(window, At({-250, -20}, 560));
  popup.itemFrame = Alive(Picture(window, "Item", "tile_yellow", At({-250, -10}, 380)), {.rock = 3});
  popup.clothesFrameSprite = SpriteNamed(popup, "tile_yellow");
  popup.foodFrameSprite = SpriteNamed(popup, "tile_pink");
  popup.itemIcon = Picture(popup.itemFrame->node(), "Icon", "", Fill(28));
  popup.itemFrameCoinCostText = PriceTag(popup.itemFrame->node());

  const Vec2 wide(460, 176);
  Node& choices = Column(window, "Choices", At({240, -20}, {wide.x, 440}), 20);
  FlexibleUIButton& buy = WideButton(choices, "Buy", "", "", Tint::Green, At({0, 0}, wide));
  Picture(buy.node(), "Coin", "icon_coin", At({-120, 5}, 104));
  popup.buyButtonCoinCostText = Text(buy.node(), "Price", TextStyle::Title, At({0, 6}, {120, 110}));
  Picture(buy.node(), "Yes", "icon_check", At({120, 5}, 96));
  OnClick(buy, popup, &BuyItemPopup::OnBuyButtonClicked).node().SetActive(affordable);
  if (!affordable) {
    popup.adPrompt = Words(choices, "BuyNoCoinsText", TextStyle::Body, At({0, 0}, {wide.x, 180})).node();
    // Without ads, the way to the coins: playing earns them.
    Node& earn = Group(choices, "Earn", At({0, 0}, {wide.x, 300}));
    Alive(Picture(earn, "Coin", "icon_coin", At({0, 70}, 150)), {.bob = {0, 8}, .rock = 7});
    Words(earn, "BuyNoCoinsEarn", TextStyle::Body, At({0, -80}, {wide.x, 130}));
    popup.noAdPrompt = earn;
  }
  popup.adButton = OnClick(WideButton(choices, "Watch", "icon_video", "BuyWatch", Tint::Purple, At({0, 0}, wide)),
                           popup, &BuyItemPopup::OnAdButtonClicked)
                       .node();
  OnClick(CloseButton(window), popup, &BuyItemPopup::OnCloseButtonClicked);
  return popup;
}

}  // namespace

void dressing::HouseDresser(Node& root) {
  auto& panel = MakePanel<PanelDresser>(root);
  // It has already slid out of sight, and must be ready to open again at once.
  panel.typeHide = PanelTransitions::TypeTransitions::None;
  panel.controls = FadingGroup(root, "Controls");
  Node& screen = SafeArea(panel.controls->node());
  panel.panelInventory = UiRect::Of(Group(screen, "Inventory"));
  AddShelves(panel.panelInventory->node(), panel, kHouseTabs, 3, 196);
  panel.panelBottom = UiRect::Of(AddBottomBar(screen, panel));
  OnClick(BackButton(screen), panel, &PanelDresser::HideUI);
  AddCoinCounter(screen);
  panel.canAffordBuyItemPopup = SalePopup(root, "CanAfford", true);
  panel.noMoneyBuyItemPopup = SalePopup(root, "NoMoney", false);
}

void dressing::BoothDresser(Node& root) {
  auto& panel = MakePanel<PanelDresserPhotos>(root);
  // Gone at once, so that no photo can catch it fading.
  panel.typeHide = PanelTransitions::TypeTransitions::None;
  Node& screen = SafeArea(root);
  // What it shows is only what is owned, so two cells across leave room for two columns of tabs beside the doll.
  AddShelves(screen, panel, kTabPictures.size(), 2, 140);
  AddBottomBar(screen, panel);
  panel.closeButton = OnClick(BackButton(screen, "icon_home"), panel, &PanelDresserPhotos::ExitSession).node();
}

void DefineDressingUp(Scenes& scenes) {
  scenes.DefineTemplate(PanelDresser::TemplatePath(), dressing::HouseDresser);
  scenes.DefineTemplate(PanelDresserPhotos::kTemplate, dressing::BoothDresser);
  scenes.Define(SceneLoader::kPhotosScene, dressing::PhotoBooth);
}

}  // namespace bawl
