// The posters: on screen, on their way to the web service, and in print.
#include "app/shell/menu_director.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "platform/settings.h"
#include "scenes/parents/parents_area.h"
#include "scenes/parents/parents_parts.h"
#include "services/parents/panel_child_list.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_custom_poster.h"
#include "services/parents/panel_email_sent.h"
#include "services/parents/panel_poster.h"

namespace bawl {
namespace {

using namespace widgets;

constexpr int kPosters = 8;
// A4 at 150 dots an inch, as the artwork is.
const Vec2 kPrintSize{1754, 1240};
// On screen the paper is about 1105 x 781, which with its mount still fits a page 1300 wide.
constexpr float kScaleOnScreen = 0.63f;

// The same layout at any scale, so that what is sent is what was seen.
CustomPoster& Poster(Node& parent, float scale, Vec2 position = {0, 0}) {
  // The scale goes into the numbers and not into the node, so every offset, inset and font size
  // below has to be multiplied by it. At 0.63 the logo's centre moves from (-590, 450) to about
  // (-372, 284). A length left unscaled would look right in print, where the scale is 1, and wrong
  // on screen.
  Node& paper = Group(parent, "Poster", At(position, kPrintSize * scale));
  auto& poster = paper.Add<CustomPoster>();
  poster.poster = Picture(paper, "Artwork", "");
  const Vec2 logo(-590, 450);
  poster.logo = Picture(paper, "Logo", "", At(logo * scale, Vec2(540, 270) * scale));
  // Beneath it, the motto in the reader's own language, on a plate of its own.
  const Placement plate = At((logo + Vec2(0, -128)) * scale, Vec2(640, 156) * scale);
  // The plate's centre is at 450 - 128 = 322 and its top at 400, which is 85 above the logo's
  // lower edge at 315. It is added after the logo so that it covers that strip.
  Label& motto = Words(Picture(paper, "MottoPlate", "pill_cream", plate).node(), "PosterMotto", TextStyle::Heading,
                       Fill({40 * scale, 10 * scale, 40 * scale, 10 * scale}));
  motto.color = Rgb(0x6444B4);
  motto.format.fontSize = 48 * scale;
  motto.format.minFontSize = 12 * scale;
  poster.childName = Text(paper, "Name", TextStyle::Heading, At(Vec2(0, -478) * scale, Vec2(1040, 170) * scale));
  poster.childName->color = Rgb(0xE8508C);
  poster.childName->format.fontSize = 132 * scale;
  // The name's box is 170 high for letters of 132, so there is no room for a second line.
  poster.childName->format.wrap = false;
  return poster;
}

}  // namespace

// Both the camera and the canvas start inactive, so the press costs the menu no drawing until it
// is switched on.
void AddPosterPress(Node& scene, MenuDirector& director) {
  director.posterUICamera = scene.AddChild("PosterCamera").SetActive(false).Add<Camera>();
  // The camera draws nothing of the scene itself: with no layer in its mask, the canvas painted
  // after it is the whole picture.
  director.posterUICamera->cullingMask = 0;

  Canvas& canvas = scene.AddChild("PanelPoster").SetActive(false).Add<Canvas>(0, PaintStage::AfterCamera);
  canvas.camera = director.posterUICamera;
  // With the print size as reference and a poster at scale 1, one unit of layout is one dot of the
  // print.
  canvas.referenceSize = kPrintSize;
  director.panelPoster = canvas.node().Add<PanelPoster>();
  director.panelPoster->poster = Poster(canvas.node(), 1);
}

namespace parents {

PanelCustomPoster& PosterCarousel(Node& parent) {
  auto& panel = Sheet<PanelCustomPoster>(parent, "PanelCustomPoster");
  const Vec2 mount = kPrintSize * kScaleOnScreen + 56.0f;
  panel.horizontalScroll = Pager(panel.node(), "Pages", At({0, -44}, {1300, mount.y}), kPosters);
  for (int i = 0; i < kPosters; ++i) {
    Node& page = Group(panel.horizontalScroll->content->node(), "Page", PageOf(i, kPosters));
    FlexibleUIButton& card = PictureButton(page, "Mount", "card", At({0, 0}, mount));
    CustomPoster& poster = Poster(card.node(), kScaleOnScreen, {0, 3});
    OnClick(card, poster, &CustomPoster::OnClickPoster);
    // The two lists are filled in step, so that one index finds both a page and the poster on it.
    panel.panels.push_back(page);
    panel.posters.push_back(poster);
  }
  // The arrows belong to the panel and not to the pages, so they stay put while those scroll.
  // Their inner edges, at 735 - 85 = 650, meet the edges of the 1300 wide pager.
  OnClick(RoundButton(panel.node(), "Previous", "icon_back", Tint::Purple, At({-735, -44}, 170)), panel,
          [&panel] { panel.OnClickNextPage(-1); });
  OnClick(RoundButton(panel.node(), "Next", "icon_next", Tint::Purple, At({735, -44}, 170)), panel,
          [&panel] { panel.OnClickNextPage(1); });
  Words(panel.node(), "PostersHint", TextStyle::Body, At({0, -495}, {1500, 64}));
  return panel;
}

PanelChildSelection& PosterOrder(Node& parent) {
  auto& panel = Sheet<PanelChildSelection>(parent, "PanelChildSelection");
  // It has the same size as the canvas in AddPosterPress, and both take it from kPrintSize, so
  // they change together.
  panel.renderTexture = std::make_shared<Texture>(Image(kPrintSize.x, kPrintSize.y));
  Node& window = Dialog(panel.node(), {1340, 780}, "PosterForWhom");
  // The list is a sheet of its own and starts hidden, so showing this dialog alone does not bring
  // up the children.
  panel.panelChildList = ChildList(window, At({0, 110}, {1080, 260}));
  // A request that fails says nothing, so the one failure that can be foreseen is told beforehand.
  const bool hasService = !parent.engine().platform().settings.Get("webServiceAddress").empty();
  // The wording is chosen once, as the panel is built, and the send button is there in either
  // case.
  Words(window, hasService ? "PosterByEmail" : "PosterNoService", TextStyle::Body, At({0, -86}, {1140, 116}));
  OnClick(WideButton(window, "Send", "icon_letter", "PosterSend", Tint::Green, At({0, -240}, kWideButton)), panel,
          &PanelChildSelection::OnSendEmail);
  OnClick(CloseButton(window), panel, [&panel] { panel.Hide(); });
  return panel;
}

PanelEmailSent& PosterReceipt(Node& parent) {
  auto& panel = Sheet<PanelEmailSent>(parent, "PanelEmailSent");
  Node& window = Dialog(panel.node(), {1200, 760}, "PosterSentTitle");
  Alive(Picture(window, "Envelope", "icon_letter", At({0, 150}, 190)), {.bob = {0, 8}, .rock = 5});
  Words(window, "PosterSentTo", TextStyle::Body, At({0, 10}, {1000, 70}));
  // The address is not a phrase to be translated, so this is a plain Text that starts empty,
  // unlike the Words above it.
  panel.emailText = Text(window, "Address", TextStyle::Heading, At({0, -72}, {1000, 90}));
  OnClick(RoundButton(window, "Accept", "icon_check", Tint::Green, At({0, -225}, kButton)), panel,
          &PanelEmailSent::OnClickAccept);
  return panel;
}

}  // namespace parents
}  // namespace bawl
