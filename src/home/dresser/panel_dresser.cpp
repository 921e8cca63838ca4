/*
 * Carries a visit to the wardrobe from the slide in to the doll's walk back. Show marks the panel
 * open and CloseDresser takes the mark away, so the work of leaving is done once, whether it is
 * reached from HideUI after the slide or straight from the camera button. The grid and the doll
 * work on the live record of the baby that DresserBaby names. Sell only asks for payment and
 * passes the answer on.
 */
#include "home/dresser/panel_dresser.h"

#include "app/player/player_manager.h"
#include "app/shell/scene_loader.h"
#include "core/util/tolvane_utils.h"
#include "engine/time.h"
#include "engine/ui/ui_tweens.h"
#include "home/directors/home_director.h"
#include "home/directors/visit.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"
#include "home/dresser/buy_item_popup.h"
#include "home/dresser/dresser_baby.h"
#include "home/dresser/item_ui.h"
#include "home/dresser/outfit.h"
#include "home/hud/panel_game.h"
#include "home/photos/panel_photos.h"
#include "home/props/wardrobe.h"
#include "home/walking/path_director.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

constexpr float kInventoryAway = -2500;
constexpr float kBottomAway = -1000;
constexpr float kSlideTime = 1;

}  // namespace

// Read before a slide has moved the strip, since this is the place that each slide in ends at.
void PanelDresser::WhenWoken() { startX = panelInventory->anchoredPosition().x; }

BabySkinManager& PanelDresser::Doll() const { return *HomeDirector::instance->babySkinManager; }

BabyInfo& PanelDresser::Record() const {
  return PlayerManager::instance->babyManager->RecordOf(DresserBaby::instance->idBaby);
}

void PanelDresser::Show(float delay) {
  PanelTransitions::Show(delay);
  // HideUI leaves the controls off, so each opening has to switch them on again.
  open = controls->interactable = true;
  timeEntered = time().Now();
  TapCurrentTab();
  Slide(true);
}

void PanelDresser::FillGrid() {
  ClearGrid();
  for (int i = 0; i < std::ssize(items); ++i) items[i]->Setup(currentCategory, i);
  babyStart = Record().Clone();
}

// Earlier slides are dropped first, or two tweens would pull at the same position. Each part is
// then put at its starting end: sliding in, the bottom strip jumps to -1000 and takes one second
// to reach 0.
void PanelDresser::Slide(bool in) {
  TolvaneUtils::CleanTweenList(slides);
  const auto slide = [&](Property<float> position, float shown, float away) {
    position.set(in ? away : shown);
    slides.push_back(Tweens().To(position, in ? shown : away, kSlideTime).SetEase(Ease::InBack));
  };
  slide(AnchoredXOf(*panelInventory), startX, kInventoryAway);
  slide(AnchoredYOf(*panelBottom), 0, kBottomAway);
}

void PanelDresser::HideUI() {
  controls->interactable = false;
  Slide(false);
  StartRoutine(CloseAfterSlide());
}

Routine PanelDresser::CloseAfterSlide() {
  // The same length as the tweens, so that the panel is gone from view before it closes.
  co_await Seconds(kSlideTime);
  // A doll who is still stepping up to the wardrobe would not hear that she is to walk away.
  co_await Until([] { return !HomeDirector::instance->pathDirector->working; });
  CloseDresser(false);
}

void PanelDresser::CloseDresser(bool toPhotos) {
  // The second caller stops here, for example the routine of HideUI when the camera button has
  // closed the panel during the slide.
  if (!std::exchange(open, false)) return;
  DresserClosedEvent(visit::Baby(), time().Now() - timeEntered).Log();
  if (babyStart) outfit::ReportChanges(*babyStart, Record());
  GameDirector::instance->gameBlocked = GameDirector::instance->wardrobeOpened = false;
  for (const Ref<BuyItemPopup>& popup : {canAffordBuyItemPopup, noMoneyBuyItemPopup}) popup->OnCloseButtonClicked();
  // On the way to the photos the house is being left, so the HUD, the room's camera and the doll's
  // walk are left alone.
  if (!toPhotos) {
    visit::Hud().Show(0);
    HomeDirector::instance->wardrobe->SetRoomCam();
    Doll().model->anim->SetAnimatorGame();
    HomeDirector::instance->pathDirector->MoveTo(Structs::Zones::Room, Structs::Activities::None);
  }
  Hide();
}

void PanelDresser::OnClickCamera() {
  SceneLoader& loader = *SceneLoader::instance;
  // A second tap while scenes are changing would ask for the photos again and report it twice.
  if (loader.IsSwitching()) return;
  AnalyticsManager::ReportInteraction("photo_mode_start");
  GameDirector::instance->fromHome = true;
  PanelPhotos::analyticAccessMethod = "dresser";
  loader.LoadPhotos(loader.currentHomeScene());
  CloseDresser(true);
  GameDirector::instance->ExitGame();
}

void PanelDresser::OnClickResetClothes() {
  PlayerManager::instance->babyManager->ResetBaby(DresserBaby::instance->idBaby);
  Doll().RefreshSkin();
}

Task<bool> PanelDresser::Sell(SpritePtr icon, int cost) {
  // The exact price is enough: with 100 coins an item for 100 gets the popup for those who can
  // pay, and with 99 the other one.
  BuyItemPopup& popup = PlayerManager::instance->money() < cost ? NoMoneyBuyItemPopup() : CanAffordBuyItemPopup();
  // The popup is gone a moment before its answer comes: a tap meanwhile could change what is being paid for.
  controls->interactable = false;
  popup.Setup({cost, std::move(icon), BuyItemPopup::PurchaseType::Clothes}, "buy_clothes");
  const BuyItemPopup::InteractionType answer = co_await popup.AwaitResult();
  controls->interactable = true;
  // Any answer but closing the popup counts as paid. No coins are taken here.
  co_return answer != BuyItemPopup::InteractionType::ClosePopup;
}

}  // namespace bawl
