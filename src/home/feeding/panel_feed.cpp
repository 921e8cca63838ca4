/*
 * Shows the strip of foods and keeps its own hunger bar in step with the HUD's. Activation notes
 * whether there is room for a reward and puts away what the doll holds; deactivation gives it
 * back. FillBar takes the new hunger level, animates it and remembers a reward when the bar
 * becomes full. Hide then pays that reward, or FillBar does so itself if the panel is already
 * inactive.
 */
#include "home/feeding/panel_feed.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time.h"
#include "engine/ui/ui_tweens.h"
#include "home/directors/game_director.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/character_controller.h"
#include "home/feeding/food_item_ui.h"
#include "home/hud/flying_icons.h"
#include "home/hud/panel_game.h"
#include "home/props/wardrobe.h"
#include "home/records/baby_info.h"
#include "home/walking/path_director.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

constexpr float kOffScreenX = -2500;
constexpr float kSlideTime = 1;
constexpr float kFullHunger = 0.99f;
constexpr int kTearsPerHelping = 5;
constexpr float kTimeBeforeFill = 0.55f;
constexpr float kFillTime = 0.2f;
constexpr float kTimeBeforeHappiness = 1.5f;

}  // namespace

void PanelFeed::Init() {
  // Several ways in call this, and only the first may read the position: later the strip may be
  // off screen or in the middle of a slide.
  if (!std::exchange(ready, true)) startX = panelInventory->anchoredPosition().x;
}

void PanelFeed::WhenActivated() {
  PanelTransitions::WhenActivated();
  getHappinessGift = false;
  // A doll who comes at 0.6 and is fed up to 1 earns happiness, and one who comes at 1 does not.
  canGetHappinessGift = visit::Record().hungryLevel <= kFullHunger;
  ShowHandItems(false);
}

void PanelFeed::ShowHandItems(bool shown) {
  // The panel can be deactivated when there is no house, and then there is no doll to give the
  // items back to.
  if (!HomeDirector::instance) return;
  const BabySkinManager& doll = *HomeDirector::instance->babySkinManager;
  // An empty slot is passed over, so that its node is not switched on with nothing to show.
  if (visit::Record().leftHandAccesoryId != BabyInfo::kNothing) doll.leftHandItem->node().SetActive(shown);
  if (visit::Record().rightHandAccesoryId != BabyInfo::kNothing) doll.rightHandItem->node().SetActive(shown);
}

void PanelFeed::Show(float delay) {
  PanelTransitions::Show(delay);
  ShowUI();
  Setup();
}

void PanelFeed::ShowUI() {
  Init();
  Slide(kOffScreenX, startX);
}

void PanelFeed::HideUI() {
  Init();
  Slide(startX, kOffScreenX);
}

void PanelFeed::Slide(float from, float to) {
  AnchoredXOf(*panelInventory).set(from);
  Tweens().To(AnchoredXOf(*panelInventory), to, kSlideTime).SetEase(Ease::InBack);
}

void PanelFeed::Setup() {
  for (int i = 0; i < std::ssize(foodItems); ++i) {
    // A cell with no food at its place returns early from its own Setup, and would otherwise stay
    // visible.
    foodItems[i]->node().SetActive(false);
    foodItems[i]->Setup(i);
  }
  DrawHungryBar();
}

void PanelFeed::DrawHungryBar() { hungryBarLevel->SetFillAmount(visit::Record().hungryLevel); }

void PanelFeed::FillBar(float value) {
  FlyIcons(Structs::ResourcesAnimated::TearsBurst, kTearsPerHelping, Beneath(hungryBarLevel->node()),
           hungryBarLevel->node(), [this, value] {
             VibrateBar(*hungryBarLevel->node().parent());
             // Begins when the last tear has landed, and waits another 0.55 seconds before the bar
             // moves.
             StartRoutine(DoFill(value, kTimeBeforeFill));
           });
  PanelGame& hud = visit::Hud();
  // Set at once, without waiting for the tears. If the HUD is then asked to fill to this same
  // value, its DoFill finds the target already there and ends without a happiness check, so the
  // reward is not given twice.
  hud.SetTarget(*hud.hungryBar, value);
  if (canGetHappinessGift) getHappinessGift = value >= kFullHunger;
  // The last mouthful can go down after the panel has closed, and must still earn its happiness.
  if (!IsActive() && std::exchange(getHappinessGift, false))
    hud.DoCheckHappinessGift(value, *hud.hungryBar, kTimeBeforeHappiness);
}

Routine PanelFeed::DoFill(float endPos, float delay) {
  const float start = hungryBarLevel->fillAmount();
  co_await Seconds(delay);
  for (float step = 0; step < 1;) {
    // A frame of 0.02 seconds adds 0.1, so the fill takes ten of them. The clamp makes the last
    // step exactly 1, and the bar stops on `endPos` even after a long frame.
    step = Clamp01(step + time().Delta() / kFillTime);
    hungryBarLevel->SetFillAmount(std::lerp(start, endPos, step));
    co_await NextFrame();
  }
}

void PanelFeed::VibrateBar(Node& tBar) { shaker.Shake(*this, tBar, 0.2f, 10); }

void PanelFeed::CloseButton() {
  BabyExitFeedingEvent(visit::Baby()).Log();
  HomeDirector::instance->pathDirector->MoveTo(Structs::Zones::Room, Structs::Activities::None);
}

void PanelFeed::Hide() {
  Hide(false, 0, nullptr);
  visit::Hud().Show(0);
  HomeDirector::instance->wardrobe->SetRoomCam();
}

void PanelFeed::Hide(bool obligue, float delay, Callback onHidden) {
  PanelGame& hud = visit::Hud();
  // Reading the mark also clears it, so hiding again does not pay again.
  if (std::exchange(getHappinessGift, false)) {
    hud.DoCheckHappinessGift(visit::Record().hungryLevel, *hud.hungryBar, kTimeBeforeHappiness);
  }
  PanelTransitions::Hide(obligue, delay, std::move(onHidden));
  GameDirector::instance->gameBlocked = false;
  if (HomeDirector::instance) HomeDirector::instance->character->anim().SetAnimatorGame();
}

}  // namespace bawl
