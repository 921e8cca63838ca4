/*
 * Builds the node trees of a consent dialog, a full-screen ad card and a banner dialog. The card
 * and the banner add their component to the root first, then fill its fields with the widgets as
 * these are made. The consent dialog carries no logic of its own: its caller finds the buttons by
 * name and subscribes to them. The ad's own pictures and title start out blank here.
 */
#include "scenes/services/ad_screens.h"

#include "scenes/widgets/widgets.h"
#include "services/ads/house/ad_card.h"
#include "services/ads/more_apps_button.h"

namespace bawl::ads {

using namespace widgets;

// AskWith in outside_services.cpp looks up "Allow" and "Refuse" by name, so renaming either node
// here breaks it.
void ConsentForm(Node& root) {
  UiRect::Of(root).Place(Fill());
  Node& window = Dialog(root, {1500, 860}, "ConsentTitle");
  // The insets run left, bottom, right, top: 1500 x 860 leaves a sheet of 1332 x 474, and the 250
  // below it is room for the answers.
  Node& sheet = Picture(window, "Sheet", "well", Fill({84, 250, 84, 136})).node();
  Alive(Picture(sheet, "Doll", "Pimbra", At(kMiddleLeft, {190, 0}, 390)), {.rock = 3, .period = 3});
  Label& text = Words(sheet, "ConsentText", TextStyle::Body, Fill({370, 24, 44, 24}));
  text.format.alignment = kMiddleLeft;
  text.format.fontSize = 42;

  // The centres lie 620 apart, so a width of 560 leaves a gap of 60 between the answers.
  const Vec2 answer{560, kWideButton.y};
  WideButton(window, "Refuse", "icon_close", "ConsentRefuse", Tint::Purple, At(kBottomCenter, {-310, 152}, answer));
  WideButton(window, "Allow", "icon_check", "ConsentAllow", Tint::Green, At(kBottomCenter, {310, 152}, answer));
}

void DollCard(Node& root) {
  auto& card = UiRect::Of(root).Place(Fill()).node().Add<AdCard>();
  Backdrop(root, "Sky", "backdrop_clouds");
  Glory(root, At({0, -50}, 1150), Rgb(0xFFF3B0));
  card.doll = Alive(Picture(root, "Doll", "", At({-110, -90}, 660)), {.bob = {0, 14}, .rock = 3, .period = 1.6f});
  card.pet = Alive(Picture(root, "Pet", "", At({280, -240}, 340)), {.bob = {0, 20}, .rock = 5, .period = 1.1f});
  card.title = Ribbon(Group(root, "Heading", At({0, 400}, {1200, 0})), "", 1200);
  // A plain button: one of the family would squash the whole screen.
  card.Listen(Group(root, "Anywhere").Add<Button>().onClick, &AdCard::OnTap);

  Node& screen = SafeArea(root);
  Picture(screen, "Logo", "logo", At(kBottomLeft, {240, 120}, {420, 182}));
  Node& tag = Picture(screen, "Tag", "card", At(kTopLeft, {150, -74}, {240, 100})).node();
  Words(tag, "AdLabel", TextStyle::Body, Fill({24, 20, 24, 14}));

  // "Waiting" and "Done" share this corner, so the tick stands exactly where the gauge was.
  const Placement corner = At(kBottomRight, {-190, 180}, kBigButton);
  card.waiting = Picture(screen, "Waiting", "round_yellow", corner).node();
  card.gauge = RingGauge(*card.waiting, Rgb(0xFF6B9D));
  Alive(Picture(*card.waiting, "Gift", "icon_gift", Fill(54)), {.rock = 8, .period = 0.8f});
  card.done = Group(screen, "Done", corner);
  // The pop goes on the group because the button inside needs its own scale for its squash.
  card.done->Add<PopIn>(0.3f);
  OnClick(RoundButton(*card.done, "Continue", "icon_check", Tint::Green, Fill()), card, &AdCard::Close);
  OnClick(RoundButton(screen, "Close", "icon_close", Tint::Red, At(kTopRight, {-100, -100}, kSmallButton)), card,
          &AdCard::Close);
}

void MoreAppsBanner(Node& root) {
  auto& moreApps = UiRect::Of(root).Place(Fill()).node().Add<MoreAppsButton>();
  moreApps._bannerObject = Group(root, "Banner");
  const Vec2 windowSize{1400, 880};
  const Padding aroundPicture{84, 90, 84, 136};
  // The same padding places the link below, so this is the size of the picture's area: 1400 - 168
  // by 880 - 226, or 1232 x 654.
  moreApps.bannerPlace = glm::round(windowSize - aroundPicture.Total());
  Node& window = Dialog(*moreApps._bannerObject, windowSize, "MoreAppsTitle");
  FlexibleUIButton& link = PictureButton(window, "Link", "", Fill(aroundPicture));
  moreApps.bannerImage = link.node().Require<UiImage>();
  moreApps.bannerImage->preserveAspect = true;
  OnClick(link, moreApps, &MoreAppsButton::OpenLink);
  OnClick(CloseButton(window), moreApps, &MoreAppsButton::CloseBanner);
}

}  // namespace bawl::ads
