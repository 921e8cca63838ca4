/*
 * Builds the node trees for the first-run panels: two forms of the terms and privacy pages, and a
 * tutorial of picture slides. Each builder puts the panel component on the root, then makes the
 * widgets and hands the panel references to them, so the panel's methods do the work once a button
 * or check box calls back. Both legal panels get their pages from LegalPage, while the tutorial's
 * pages and dots come from a single table.
 */
#include "app/first_run/panel_terms_and_privacy.h"
#include "app/first_run/panel_terms_and_privacy_menu.h"
#include "app/first_run/panel_tutorial.h"
#include "scenes/menu/legal_page.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/widgets/widgets.h"

namespace bawl::menu {
namespace {

using namespace widgets;

struct Slide {
  const char* picture;
  const char* term;
  Vec2 hintAt;
  // The defaults mean a tap on the spot; only the bath slide gives a gesture and a reach of its
  // own.
  HintHand::Gesture gesture = HintHand::Gesture::Tap;
  Vec2 reach{0};
};

// Table order is page order, and the table's size sets the number of pages and dots. The size is
// written out, so it must grow with the rows: a spare entry would have null names.
const std::array<Slide, 6> kSlides{{
    {"slide_islands", "SlideIslands", {-80, -130}},
    {"slide_feed", "SlideFeed", {250, -50}},
    {"slide_bath", "SlideBath", {0, -110}, HintHand::Gesture::Rub, {130, 0}},
    {"slide_sleep", "SlideSleep", {350, 120}},
    {"slide_dress", "SlideDress", {290, 40}},
    {"slide_play", "SlidePlay", {30, -110}},
}};

FlexibleUIButton& AcceptButton(Node& page, float x) {
  return WideButton(page, "Accept", "icon_check", "TermsAccept", Tint::Green, At(kBottomCenter, {x, 152}, kWideButton));
}

// Centred at -280 and 860 wide, the box runs from -710 to 150 and leaves the right side to the
// accept button at 470.
CheckBoxParts ReadBox(Node& page) {
  return CheckBox(page, "Read", "TermsRead", At(kBottomCenter, {-280, 154}, {860, 140}));
}

Node& SlidePage(Node& pages, int index) {
  const Slide& slide = kSlides[index];
  Node& page = Group(pages, "Slide", PageOf(index, kSlides.size()));
  Node& card = Picture(page, "Card", "card", At({0, 40}, {1260, 850})).node();
  // The picture hangs from the card's top: half its height, 320, and a margin of 28 make the 348.
  // The hint is its child, so hintAt is measured on the picture and not on the page.
  Node& picture = Picture(card, "Picture", slide.picture, At(kTopCenter, {0, -348}, {1200, 640})).node();
  Hint(picture, "Hint", At(slide.hintAt, 0), slide.gesture, slide.reach);
  Words(card, slide.term, TextStyle::Heading, At(kBottomCenter, {0, 102}, {1160, 136})).format.fontSize = 52;
  return page;
}

}  // namespace

void TermsToAccept(Node& root) {
  auto& panel = MakePanel<PanelTermsAndPrivacy>(root, WhenHidden::Destroy);
  Backdrop(root, "Sky", "backdrop_clouds");

  panel.panelTerms = LegalPage(root, LegalText::Terms, true);
  const CheckBoxParts terms = ReadBox(*panel.panelTerms);
  panel.termsToggle = terms.toggle;
  panel.checkTerms = terms.tick;
  panel.Listen(terms.toggle.onValueChanged, &PanelTermsAndPrivacy::OnTermsValueChanged);
  // The page opens with the check box alone. The panel holds the hidden button by this reference,
  // and ticks reach it through OnTermsValueChanged.
  panel.acceptTermsButton =
      OnClick(Hidden(AcceptButton(*panel.panelTerms, 470)), panel, &PanelTermsAndPrivacy::OnAcceptTerms);

  panel.panelPrivacy = LegalPage(root, LegalText::Privacy, true);
  const CheckBoxParts privacy = ReadBox(*panel.panelPrivacy);
  panel.privacyToggle = privacy.toggle;
  panel.checkPrivacy = privacy.tick;
  panel.Listen(privacy.toggle.onValueChanged, &PanelTermsAndPrivacy::OnPrivacyValueChanged);
  panel.acceptPrivacyButton =
      OnClick(Hidden(AcceptButton(*panel.panelPrivacy, 470)), panel, &PanelTermsAndPrivacy::OnAcceptPrivacy);
}

void TermsToRead(Node& root) {
  using Panel = PanelTermsAndPrivacyMenu;
  auto& panel = MakePanel<Panel>(root, WhenHidden::Destroy);
  Shade(root);
  panel.panelTerms = LegalPage(root, LegalText::Terms, true);
  // There is no check box on this page, so the button is visible from the start and stands in the
  // middle, at 0 instead of 470.
  panel.acceptTermsButton = OnClick(AcceptButton(*panel.panelTerms, 0), panel, &Panel::OnAcceptTerms);
  panel.panelPrivacy = LegalPage(root, LegalText::Privacy, true);
  panel.acceptPrivacyButton = OnClick(AcceptButton(*panel.panelPrivacy, 0), panel, &Panel::OnAcceptPrivacy);
}

void Slides(Node& root) {
  auto& panel = MakePanel<PanelTutorial>(root, WhenHidden::Destroy);
  Backdrop(root, "Sky", "backdrop_clouds");
  panel.horizontalScroll = Pager(root, "Pages", Fill(), kSlides.size());
  // A small dot, with a whole finger's room around it.
  constexpr float kDotTarget = 150;
  // Six slides at 150 each make a row 900 wide. With no gap the touch targets meet, while the
  // 76-unit circles stay 74 apart.
  Node& dots = Row(root, "Dots", At({0, -455}, {kSlides.size() * kDotTarget, kDotTarget}), 0);
  for (int i = 0; i < std::ssize(kSlides); ++i) {
    // Page and dot are added in the same pass, so index i means the same slide in panels, in
    // buttons and in the call to OnClickPage. The handler outlives the loop and must therefore
    // copy i.
    panel.panels.emplace_back(SlidePage(panel.horizontalScroll->content->node(), i));
    FlexibleUIButton& dot =
        OnClick(PictureButton(dots, "Dot", "", At({0, 0}, kDotTarget)), panel, [&panel, i] { panel.OnClickPage(i); });
    // The list called buttons holds the circle pictures, not the clickable buttons around them.
    panel.buttons.emplace_back(Picture(dot.node(), "Icon", "CircleEmpty", At({0, 0}, 76)));
  }

  const Placement left = At({-730, 40}, kButton), right = At({730, 40}, kButton);
  // The inner function copies increment, because the parameter is gone by the time the button is
  // clicked.
  const auto turn = [&panel](int increment) { return [&panel, increment] { panel.OnClickNextPage(increment); }; };
  panel.previousButton =
      OnClick(Hidden(RoundButton(root, "Previous", "icon_back", Tint::Pink, left)), panel, turn(-1)).node();
  FlexibleUIButton& next = RoundButton(root, "Next", "icon_next", Tint::Green, right);
  panel.nextButton = OnClick(Alive(next, {.bob = {8, 0}, .period = 1.2f}), panel, turn(1)).node();
  // Finish takes the very place of Next and starts hidden; the two should never be visible
  // together.
  FlexibleUIButton& finish = Hidden(RoundButton(root, "Finish", "icon_play", Tint::Green, right));
  panel.finishButton =
      OnClick(Alive(finish, {.rock = 8, .period = 1.2f}), panel, &PanelTutorial::OnFinishTutorial).node();
  OnClick(RoundButton(SafeArea(root), "Skip", "icon_skip", Tint::Purple, At(kTopRight, {-100, -98}, kSmallButton)),
          panel, &PanelTutorial::OnSkipTutorial);
}

}  // namespace bawl::menu
