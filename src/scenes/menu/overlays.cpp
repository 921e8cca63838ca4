/*
 * Builds the layers that lie over the rest of the menu: loading pictures, the wait for an ad, the
 * message box, the toast and the flying rewards. What covers what is settled by the order given to
 * Raise and not by the order of building, so the offsets of one or two between them matter. The
 * message box and the toast keep their roots active and hide an inner node, while rewards are made
 * from inactive templates.
 */
#include "app/common/facing_front.h"
#include "app/common/panel_custom_message.h"
#include "app/common/panel_show_resources.h"
#include "app/common/panel_show_toast.h"
#include "app/menu/panel_loading.h"
#include "core/ui/layout/fitters.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/props/effects.h"
#include "scenes/widgets/widgets.h"

namespace bawl::menu {
namespace {

using namespace widgets;

// Three little things that hop in turn.
void BusyBeads(Node& parent, const Placement& place) {
  // The step runs through -1, 0 and 1, which puts the beads at -96, 0 and 96 and shifts their
  // phases by 0.2 in a period of 0.9, so that they hop one after another.
  Node& tray = Picture(parent, "Busy", "capsule", place).node();
  float step = -1;
  for (const char* icon : {"icon_heart", "icon_star", "icon_tear"}) {
    Alive(Picture(tray, "Bead", icon, At({step * 96, 4}, 76)),
          {.bob = {0, 13}, .rock = 10, .period = 0.9f, .phase = step * -0.2f});
    ++step;
  }
}

ShowResourceItem& RewardTemplate(Node& panel, const std::string& icon) {
  // The recipe keeps its own copy of the icon's name, so it does not depend on the caller's
  // string.
  const auto recipe = [icon](Node& root) {
    // It is shown two hundred times this size.
    constexpr float kSide = 0.5f;
    // At two hundred times its size, a side of 0.5 comes to 100 units.
    UiImage& picture = Picture(root, "Picture", icon, At({0, 0}, kSide));
    picture.node().Add<FacingFront>();
    auto& item = root.Add<ShowResourceItem>();
    item.scaleTransform = picture.node();
    item.picture = picture;
    // The sprite is noted while the picture still has its first icon, so the item can return to it
    // if the picture is changed.
    item.usualLook = picture.sprite();
  };
  return panel.Assemble("Reward", recipe).SetActive(false).Require<ShowResourceItem>();
}

}  // namespace

void LoadingPictures(Node& root) {
  auto& panel = MakePanel<PanelLoading>(root);
  Raise(root, kLoadingOrder);
  // The scene behind may be gone on the next frame, so the picture is there at once.
  panel.typeShow = PanelTransitions::TypeTransitions::None;
  panel.fadeTime = 0.3f;
  panel.HandleLastPanel = false;
  // Four full pictures lie on top of one another and none is switched off here, so the panel must
  // choose. The default is kept outside the map of worlds, for when no world's picture applies.
  panel.defaultPanel = Backdrop(root, "Default", "loading_default").node();
  panel.panelWorlds = {{Structs::Worlds::WorldParvenne, Backdrop(root, "Meadow", "loading_meadow").node()},
                       {Structs::Worlds::OrbelWorld, Backdrop(root, "Snow", "loading_snow").node()},
                       {Structs::Worlds::WenlooWorld, Backdrop(root, "Tropical", "loading_tropical").node()}};
  // The beads are added after the backdrops so that they are not covered by them.
  BusyBeads(root, At(kBottomCenter, {0, 96}, {380, 140}));
}

void AdLoading(Node& root) {
  UiRect::Of(root).Place(Fill());
  Raise(root, kOverlayOrder);
  root.Add<CanvasGroup>();
  Shade(root);
  BusyBeads(root, At({0, 0}, {380, 140}));
}

void MessageBox(Node& root) {
  auto& box = UiRect::Of(root).Place(Fill()).node().Add<PanelCustomMessage>();
  // One above the ad wait and the update notice, and one below the toast.
  Raise(root, kOverlayOrder + 1);
  // Only this inner group is hidden, so the component on the root stays active and can open it.
  box.panel = Group(root, "Box").SetActive(false);
  Node& window = Dialog(*box.panel, {1200, 660});
  box.title = Ribbon(window, "", 900);
  box.message = Text(window, "Message", TextStyle::Heading, At({0, 60}, {980, 270}));

  // Ok stands in the middle for a message with a single answer, with No and Yes to either side for
  // a question. No clicks are wired here: the box receives the buttons and their captions and has
  // to set both for each message.
  FlexibleUIButton& ok = WideButton(window, "Ok", "icon_check", "", Tint::Green, At({0, -170}, kWideButton));
  FlexibleUIButton& no = WideButton(window, "No", "icon_close", "", Tint::Red, At({-255, -170}, kWideButton));
  FlexibleUIButton& yes = WideButton(window, "Yes", "icon_check", "", Tint::Green, At({255, -170}, kWideButton));
  box.okButton = ok;
  box.okText = CaptionOf(ok);
  box.noButton = no;
  box.noText = CaptionOf(no);
  box.yesButton = yes;
  box.yesText = CaptionOf(yes);
  box.closeButton = CloseButton(window);
}

void Toast(Node& root) {
  auto& panel = MakePanel<PanelShowToast>(root);
  Raise(root, kOverlayOrder + 2);
  panel.toastPos = Group(root, "Start", At({0, -330}, 0));
  panel.finalYPos = 130;
  // The three stages of the fade add up to 0.25 + 2.6 + 0.5 = 3.35, just under the 3.4 of the
  // movement, so the toast is gone before it comes to rest. Change these times together.
  panel.timeToAlpha1 = 0.25f;
  panel.timeInAlpha1 = 2.6f;
  panel.timeToAlpha0 = 0.5f;
  panel.timeMove = 3.4f;

  Node& plate = Picture(root, "Toast", "pill_purple", {}).node().SetActive(false);
  panel.canvasGroup = plate.Add<CanvasGroup>();
  // The text has no size of its own here: the fitter widens it with its words up to 1300, and the
  // margins are set on the same node.
  panel.toastText = Text(plate, "Text", TextStyle::Caption, At({0, 6}, 0));
  panel.toastText->node().Add<TextFitter>(Direction::Horizontal).maxWidth = 1300;
  auto& margins = panel.toastText->node().Add<DynamicTextBehavior>();
  margins.HorizontalMargin = 76;
  margins.VerticalMargin = 44;
}

void FlyingRewards(Node& root) {
  constexpr float kBurstScale = 420;
  auto& panel = UiRect::Of(root).Place(Fill()).node().Add<PanelShowResources>();
  Raise(root, kLoadingOrder - 1);
  // Tears fly from under a need bar, where a popup's title may be: they go behind popups, the rest over them.
  Node& tears = Group(root, "Tears");
  // The tears get an order of their own, far from the root's, and their template and stars must be
  // made under this node to share its place behind popups.
  Raise(tears, kPopupOrder - 1);
  panel.tearsBurstTemplate = RewardTemplate(tears, "icon_tear");
  panel.happyBurstTemplate = RewardTemplate(root, "icon_heart");
  panel.barrelBurstTemplate = RewardTemplate(root, "icon_barrel");

  // The return type is spelled out because a lambda would otherwise return the particle system by
  // value, and the panel would refer to a copy.
  const auto stars = [](Node& parent, int order) -> ParticleSystem& {
    ParticleSystem& burst = AddEffect(parent, "Stars", effects::StarBurst());
    burst.settings.burst = 5;  // A bath sets it off several times a second.
    burst.node().SetLocalScale(kBurstScale);
    burst.stage = PaintStage::OverAll;
    burst.sortingOrder = order;
    return burst;
  };
  // Each burst of stars is one order below the rewards it belongs to, so the flying icons stay in
  // front of it.
  panel.getResourcesVFX = stars(root, kLoadingOrder - 2);
  panel.tearsResourcesVFX = stars(tears, kPopupOrder - 2);
}

}  // namespace bawl::menu
