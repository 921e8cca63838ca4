// The HUD of a house. It keeps to the edges, so that the doll in the middle is never hidden.
#include "engine/render/material.h"
#include "home/hud/panel_game.h"
#include "home/rewards/coin_counter.h"
#include "scenes/home/home_scene.h"
#include "scenes/widgets/widgets.h"

namespace bawl {
namespace {

using namespace widgets;

constexpr float kNeedSpacing = 268;
constexpr float kButtonSpacing = 200;

UiImage& Gauge(PanelGame& hud, Node& parent, const char* name, const char* icon, Tint tint, const Placement& place) {
  UiImage& fill = Bar(parent, name, tint, place);
  fill.SetFillAmount(0);
  fill.material = std::make_shared<Material>("ui_glow", Blend::Alpha);
  Picture(*fill.node().parent(), "Icon", icon, At(kMiddleLeft, {-12, 4}, 96));
  hud.targets.push_back({fill});
  return fill;
}

void NeedBar(PanelGame& hud, int slot, const char* name, const char* icon, Tint tint, Ref<UiImage>& bar,
             Ref<UiImage>& warning) {
  Node& place = Group(hud.panelTop->node(), name, At(kTopCenter, {(slot - 1.5f) * kNeedSpacing - 50, -84}, {206, 76}));
  warning = Hidden(Alive(Picture(place, "Warning", "capsule", Fill(-14)), {.breathe = 0.05f, .period = 0.8f}));
  warning->color = Rgb(0xFF5A6E);
  bar = Gauge(hud, place, "Frame", icon, tint, Fill());
}

void TopBar(PanelGame& hud, Node& screen) {
  hud.panelTop = UiRect::Of(Group(screen, "Top"));
  Node& top = hud.panelTop->node();
  OnClick(RoundButton(top, "Home", "icon_home", Tint::Orange, At(kTopLeft, {108, -102}, 170)), hud,
          &PanelGame::OnClickHome);
  Picture(top, "Tray", "capsule", At(kTopCenter, {-74, -86}, {4 * kNeedSpacing + 44, 140})).color.a = 0.8f;
  NeedBar(hud, 0, "Hunger", "icon_food", Tint::Pink, hud.hungryBar, hud.hungryBG);
  NeedBar(hud, 1, "Hygiene", "icon_bath", Tint::Blue, hud.hygienneBar, hud.hygienneBG);
  NeedBar(hud, 2, "Energy", "icon_sleep", Tint::Purple, hud.energyBar, hud.energyBG);
  NeedBar(hud, 3, "Fun", "icon_ball", Tint::Green, hud.happinessBar, hud.happinessBG);
  hud.happinessGiftBar = Gauge(hud, top, "GiftBar", "icon_gift", Tint::Yellow, At(kTopRight, {-156, -204}, {236, 76}));
  AddCoinCounter(top);
}

void BottomBar(PanelGame& hud, Node& screen) {
  hud.panelBottom = UiRect::Of(Group(screen, "Bottom"));
  // Slots count from the left corner, and negative ones from the right.
  const auto action = [&](int slot, const char* name, const char* icon, Tint tint,
                          void (PanelGame::*handler)()) -> UiImage& {
    const float inset = 125 + (std::abs(slot) - 1) * kButtonSpacing;
    const Placement place =
        slot > 0 ? At(kBottomLeft, {inset, 118}, kButton) : At(kBottomRight, {-inset, 118}, kButton);
    return *OnClick(RoundButton(hud.panelBottom->node(), name, icon, tint, place), hud, handler).image();
  };
  hud.foodButton = action(1, "Food", "icon_food", Tint::Pink, &PanelGame::OnClickFood);
  action(2, "Bath", "icon_bath", Tint::Blue, &PanelGame::OnClickBath);
  action(-2, "Sleep", "icon_sleep", Tint::Purple, &PanelGame::OnClickSleep);
  hud.dresserButton = action(-1, "Dress", "icon_shirt", Tint::Yellow, &PanelGame::OnClickDress);
  hud.minigameButton = action(-3, "Minigame", "icon_games", Tint::Green, &PanelGame::OnClickMinigame);
  hud.dresserNewIcon = NewBadge(hud.dresserButton->node());
  hud.minigameIcon = hud.minigameButton->node().At("Icon").Require<UiImage>();
}

UiRect& Arrow(PanelGame& hud, Node& screen, const char* name, const char* icon, Vec2 edge,
              void (PanelGame::*handler)()) {
  Node& slider = Group(screen, std::string(name) + "Arrow", {edge, edge, kCenter, {0, -20}, Vec2(0)});
  OnClick(RoundButton(slider, name, icon, Tint::Pink, At({edge.x == 0 ? 46 : -46, 0}, 156)), hud, handler);
  return UiRect::Of(slider);
}

}  // namespace

PanelGame& AddHouseHud(Node& canvas) {
  auto& hud = MakePanel<PanelGame>(Group(canvas, "PanelGame").SetActive(false));
  // It slides instead, and must be ready to come back at once.
  hud.typeShow = hud.typeHide = PanelTransitions::TypeTransitions::None;
  hud.HandleLastPanel = false;
  Node& screen = SafeArea(hud.node());
  TopBar(hud, screen);
  BottomBar(hud, screen);
  hud.prevArrow = Arrow(hud, screen, "Left", "icon_back", kMiddleLeft, &PanelGame::OnClickLeft);
  hud.nextArrow = Arrow(hud, screen, "Right", "icon_next", kMiddleRight, &PanelGame::OnClickRight);

  hud.item = Group(screen, "Gift", At({0, 0}, 340));
  Glory(*hud.item, Fill(-120));
  hud.itemIcon = Picture(*hud.item, "Icon", "");
  return hud;
}

void AddCoinCounter(Node& screen) {
  Label& amount = CoinPill(screen);
  Node& pill = *amount.node().parent();
  auto& counter = pill.Add<CoinCounter>();
  counter.counterText = amount;
  counter.animationGroup = FadingGroup(Group(pill, "Below", At({30, -50}, {200, 80})), "Change");
  counter.animationGroup->alpha = 0;
  counter.animationTextPlus = Text(counter.animationGroup->node(), "Plus", TextStyle::Title);
  counter.animationTextPlus->outlineColor = Rgb(0x23895C);
  counter.animationTextMinus = Text(counter.animationGroup->node(), "Minus", TextStyle::Title);
  counter.animationTextMinus->outlineColor = Rgb(0xBE3A48);
}

}  // namespace bawl
