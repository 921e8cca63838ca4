// The panels that open over a house: feeding, a gift, a letter, and coins.
#include "app/data/data_asset.h"
#include "app/data/game_info_manager.h"
#include "core/ui/mesh_image.h"
#include "engine/ui/scroll_view.h"
#include "home/feeding/food_item_ui.h"
#include "home/feeding/panel_feed.h"
#include "home/rewards/coin_gift_popup.h"
#include "home/rewards/panel_gifts.h"
#include "home/rewards/panel_letter.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/house.h"
#include "scenes/props/effects.h"
#include "scenes/widgets/widgets.h"

namespace bawl::house {
namespace {

using namespace widgets;

FoodItemUI& FoodCell(Node& strip, const FoodItemInfo& food) {
  FlexibleUIButton& button = TileButton(strip, ToString(food.item), "", Tint::Yellow, At({0, 0}, 220));
  Node& node = button.node();
  auto& cell = node.Add<FoodItemUI>();
  cell.foodIcon = node.At("Icon").Require<UiImage>();
  cell.costText = PriceTag(node);
  cell.coinModeButton = cell.costText->node().parent();
  cell.adModeButton = Picture(node, "Ad", "pill_green", At(kBottomCenter, {0, 14}, {140, 84})).node();
  Picture(*cell.adModeButton, "Icon", "icon_video", At({0, 3}, 62));
  cell.fade = node.Add<CanvasGroup>();
  OnClick(button, cell, &FoodItemUI::OnClickItem);
  return cell;
}

ParticleSystem& Confetti(Node& parent) {
  ParticleSettings burst = effects::StarBurst();
  burst.burst = 46;
  burst.speed = {2.2f, 5};
  burst.lifetime = {1.2f, 1.9f};
  burst.size = {0.14f, 0.26f};
  ParticleSystem& confetti = AddEffect(parent, "Confetti", burst);
  confetti.node().SetLocalScale(330);
  confetti.stage = PaintStage::OverAll;
  confetti.sortingOrder = kPopupOrder + 1;
  return confetti;
}

FlexibleUIButton& AcceptButton(Node& window) {
  Node& holder =
      Alive(FadingGroup(window, "Beckon", At(kBottomCenter, {0, 20}, kButton)), {.breathe = 0.05f, .period = 1.2f})
          .node();
  return RoundButton(holder, "Accept", "icon_check", Tint::Green, Fill());
}

}  // namespace

void FeedingPanel(Node& root) {
  auto& panel = MakePanel<PanelFeed>(root);
  // Gone at once, so that it can be opened again at once.
  panel.typeHide = PanelTransitions::TypeTransitions::None;
  Node& screen = SafeArea(root);
  OnClick(BackButton(screen), panel, &PanelFeed::CloseButton);
  AddCoinCounter(screen);
  panel.hungryBarLevel = Bar(screen, "Hunger", Tint::Pink, At(kTopLeft, {520, -100}, {420, 92}));
  Picture(*panel.hungryBarLevel->node().parent(), "Icon", "icon_food", At(kMiddleLeft, {-14, 4}, 120));

  UiImage& tray = Picture(screen, "Foods", "card", {kBottomLeft, kBottomRight, kCenter, {0, 145}, {-60, 280}});
  tray.opaque = true;
  Node& strip = tray.node();
  panel.panelInventory = UiRect::Of(strip);
  Node& cells = ScrollingGrid(strip, "Strip", Fill({30, 4, 30, 10}), Direction::Horizontal, Vec2(214)).content->node();
  for (const FoodItemInfo& food : GameInfoManager::Instance()->foods) panel.foodItems.push_back(FoodCell(cells, food));
}

void GiftPanel(Node& root) {
  auto& panel = MakePanel<PanelGifts>(root.SetActive(false));
  Raise(root, kPopupOrder);
  Node& window = Dialog(root, {1000, 780}, "GiftTitle");
  panel.title = window.At("Title").GetBelow<Label>();
  Glory(window, At({0, 20}, 640));
  // The present bobs, so a child taps it: it is taken as with the button.
  FlexibleUIButton& prize = Alive(PictureButton(window, "Prize", "", At({0, 20}, 400)), {.bob = {0, 10}, .rock = 4});
  panel.icon = *prize.image();
  panel.psActionSucess = Confetti(window);
  OnClick(prize, panel, &PanelGifts::AcceptButton);
  OnClick(AcceptButton(window), panel, &PanelGifts::AcceptButton);
}

void LetterPanel(Node& root) {
  auto& panel = MakePanel<PanelLetter>(root.SetActive(false));
  panel.lettersSetup = ReadData<LettersSetupInfo>(panel.resources());
  Raise(root, kPopupOrder);
  Shade(root);
  Node& letter = Group(root, "Letter", At({0, 20}, {1240, 780}));
  letter.Add<PopIn>(0.7f);
  // A white edge, as every sticker has, and paper cut to the border's rounded inside.
  Picture(letter, "Edge", "rounded", Fill(-12));
  panel.colorBorder = Picture(letter, "Border", "rounded");
  Node& sheet = Picture(letter, "Sheet", "rounded", Fill(26)).node();
  sheet.Add<Mask>(Mask::Shape::Graphic).showGraphic = false;
  panel.meshImageColor = Group(sheet, "Paper").Add<MeshImage>();
  Node& paper = panel.meshImageColor->node();
  panel.pattern = Backdrop(paper, "Pattern", "LetterHearts");
  panel.colorTop = Plain(paper, "Top", kWhite, Between({0, 0.95f}, kTopRight));
  panel.colorBot = Plain(paper, "Bottom", kWhite, Between(kBottomLeft, {1, 0.05f}));

  panel.icon = Alive(Portrait(letter, "Portrait", "", Tint::Pink, At({-370, 20}, 380)), {.rock = 3});
  panel.title = Text(letter, "Heading", TextStyle::Heading, At({190, 220}, {700, 120}));
  panel.msg = Text(letter, "Message", TextStyle::Body, At({190, 20}, {680, 280}));
  panel.sign = Text(letter, "Signature", TextStyle::Heading, At({270, -210}, {400, 100}));
  Alive(Picture(letter, "Heart", "icon_heart", At({510, -210}, 100)), {.breathe = 0.1f, .period = 1});
  // The doll rocks, so a child taps her: the letter is put away as with the button.
  OnClick(panel.icon->node().parent()->Add<FlexibleUIButton>(), panel, &PanelLetter::AcceptButton);
  OnClick(AcceptButton(letter), panel, &PanelLetter::AcceptButton);
}

void CoinGift(Node& root) {
  auto& popup = root.Add<CoinGiftPopup>();
  Node& window = Dialog(ScreenCanvas(root, "Canvas", kPopupOrder + 10).node(), {960, 780}, "CoinGiftTitle");
  Glory(window, At({0, 90}, 520));
  Alive(Picture(window, "Coin", "icon_coin", At({-90, 100}, 240)), {.bob = {0, 8}, .rock = 7});
  popup.baseAmountText = Text(window, "Amount", TextStyle::Title, At({140, 100}, {220, 200}));
  popup.baseAmountText->format.fontSize = 170;
  popup.watchAdPrompt = Words(window, "CoinGiftWatchAd", TextStyle::Note, At({0, -110}, {780, 80}));

  Node& choices = Row(window, "Choices", At({0, -250}, {800, 190}), 40);
  popup.closeButton = OnClick(RoundButton(choices, "Take", "icon_check", Tint::Green, At({0, 0}, kButton)), popup,
                              &CoinGiftPopup::OnCloseButtonClicked);
  // With no ad on offer, the coin itself can be picked up too.
  popup.acceptButton =
      OnClick(PictureButton(window, "Accept", "", At({0, 90}, 420)), popup, &CoinGiftPopup::OnCloseButtonClicked);
  FlexibleUIButton& watch = WideButton(choices, "Watch", "icon_video", "", Tint::Purple, At({0, 0}, {440, 170}));
  popup.watchAdButton = OnClick(watch, popup, &CoinGiftPopup::OnWatchButtonClicked);
  UiRect::Of(watch.node().At("Icon")).Place(At({-125, 4}, 100));
  Text(watch.node(), "Plus", TextStyle::Title, At({-30, 6}, {60, 110})).SetText("+");
  popup.bonusAmountText = Text(watch.node(), "Bonus", TextStyle::Title, At({30, 6}, {70, 110}));
  Picture(watch.node(), "Coin", "icon_coin", At({120, 4}, 96));
}

}  // namespace bawl::house
