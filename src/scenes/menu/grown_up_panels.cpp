/*
 * Builds the settings window, the rating windows and the update notice, and wires their buttons
 * and switches to the panels' methods. The settings keep two legal pages as hidden children. The
 * rating is split into three windows, all inactive when the build ends, so its panel has to pick
 * the one to show. The panels reach these parts through the references stored in them here.
 */
#include "app/settings/panel_force_update.h"
#include "app/settings/panel_rate_us.h"
#include "app/settings/panel_settings.h"
#include "scenes/menu/legal_page.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/widgets/widgets.h"

namespace bawl::menu {
namespace {

using namespace widgets;

// The name is used twice: "Music" names the switch and, as "SettingsMusic", picks the caption. The
// switch's lower edge is at 120 - 135 = -15, so the caption, centred at -52 and 76 high, sits
// right beneath it.
CheckBoxParts SoundSwitch(Node& window, const std::string& name, const std::string& icon, Tint tint, float x) {
  Words(window, "Settings" + name, TextStyle::Heading, At({x, -52}, {440, 76}));
  return RoundSwitch(window, name, icon, tint, At({x, 120}, 270));
}

// A page over the settings, hidden until it is asked for.
Node& ReadingPage(PanelSettings& panel, LegalText text, void (PanelSettings::*close)()) {
  // The cover is switched off before it is filled, so nothing built inside it shows until the
  // panel turns the cover on.
  Node& cover = Group(panel.node(), "Reading").SetActive(false);
  Backdrop(cover, "Sky", "backdrop_clouds");
  // The page's only button sits on its frame, so LegalPage is told to keep no room at the bottom.
  // Each page has its own closing method, hence the pointer to a member.
  OnClick(CloseButton(LegalPage(cover, text, false)), panel, close);
  return cover;
}

// One step of the rating: a window of its own that punches in. Answers the window.
Node& RatingStep(Node& root, Ref<PanelTransitions>& step, std::string name, const std::string& titleTerm) {
  // The step refers to a field of the caller's panel, so this assignment is what lets that panel
  // find the window later. The node is still inactive while the transition is set up below.
  step = MakePanel<PanelTransitions>(Group(root, std::move(name)).SetActive(false));
  Node& window = Frame(step->node(), "Window", At({0, -20}, {1240, 760}));
  Ribbon(window, titleTerm, 900);
  step->typeShow = PanelTransitions::TypeTransitions::Punch;
  // The punch is given the window itself, not the group that carries the panel.
  step->panelPunch = window;
  step->fadeTime = 0.5f;
  step->HandleLastPanel = false;
  return window;
}

}  // namespace

void Settings(Node& root) {
  auto& panel = MakePanel<PanelSettings>(root, WhenHidden::Destroy);
  Node& window = Dialog(root, {1240, 800}, "SettingsTitle");

  const CheckBoxParts music = SoundSwitch(window, "Music", "icon_music", Tint::Pink, -265);
  panel.musicToggle = music.toggle;
  panel.checkMusic = music.tick;
  panel.Listen(music.toggle.onValueChanged, &PanelSettings::OnMusicValueChanged);
  const CheckBoxParts sounds = SoundSwitch(window, "Sounds", "icon_sound", Tint::Blue, 265);
  panel.soundsToggle = sounds.toggle;
  panel.checkSounds = sounds.tick;
  panel.Listen(sounds.toggle.onValueChanged, &PanelSettings::OnSoundsValueChanged);

  const Vec2 linkSize{520, 148};
  OnClick(WideButton(window, "ReadTerms", "icon_page", "SettingsTerms", Tint::Purple, At({-265, -222}, linkSize)),
          panel, &PanelSettings::OnClickTerms);
  OnClick(WideButton(window, "ReadPrivacy", "icon_shield", "SettingsPrivacy", Tint::Purple, At({265, -222}, linkSize)),
          panel, &PanelSettings::OnClickPrivacy);
  // Hiding is enough to get rid of the whole tree, as the panel was made with WhenHidden::Destroy.
  // Anything that must last has to be kept outside these widgets.
  OnClick(CloseButton(window), panel, [&panel] { panel.Hide(); });

  // The pages hang from the panel's node and are added after the window, so that they cover it.
  panel.panelTerms = ReadingPage(panel, LegalText::Terms, &PanelSettings::CloseTerms);
  panel.panelPrivacy = ReadingPage(panel, LegalText::Privacy, &PanelSettings::ClosePrivacy);
}

void RateUs(Node& root) {
  auto& panel = MakePanel<PanelRateUs>(root);
  Raise(root, kPopupOrder);
  Shade(root);
  // Shared by the first two steps. The feedback step needs its own, flatter line, because its text
  // field reaches from -115 up to 145 and the line above it starts at 160.
  const Placement textPlace = At({0, 170}, {1020, 150});

  Node& question = RatingStep(root, panel.panelQuestion, "Question", "RateUs_Title");
  Words(question, "RateUs_Question", TextStyle::Heading, textPlace);
  OnClick(RoundButton(question, "Dislike", "icon_sad", Tint::Purple, At({-220, -110}, 320)), panel,
          &PanelRateUs::OnClickDislikeGame);
  OnClick(RoundButton(question, "Like", "icon_happy", Tint::Green, At({220, -110}, 320)), panel,
          &PanelRateUs::OnClickLikeGame);

  Node& like = RatingStep(root, panel.panelLikeGame, "Liked", "RateUs_LikeTitle");
  Words(like, "RateUs_LikeText", TextStyle::Body, textPlace);
  // The count from -2 to 2 gives both place and timing: the stars stand at -340, -170, 0, 170 and
  // 340, and their phases fall from 0.24 to -0.24, so the movement runs along the row as a wave.
  for (int star = -2; star <= 2; ++star) {
    Alive(Picture(like, "Star", "icon_star", At({star * 170, -10}, 150)),
          {.bob = {0, 10}, .rock = 8, .phase = star * -0.12f});
  }
  OnClick(WideButton(like, "Later", "icon_close", "RateUs_Later", Tint::Purple, At({-255, -215}, kWideButton)), panel,
          &PanelRateUs::OnClickLater);
  OnClick(WideButton(like, "Rate", "icon_star", "RateUs_Rate", Tint::Green, At({255, -215}, kWideButton)), panel,
          &PanelRateUs::OnClickRateUs);

  Node& dislike = RatingStep(root, panel.panelDislikeGame, "Disliked", "RateUs_DislikeTitle");
  Words(dislike, "RateUs_DislikeText", TextStyle::Body, At({0, 200}, {1020, 80}));
  panel.feedbackText = TextField(dislike, "Feedback", "RateUs_Placeholder", At({0, 15}, {1020, 260}));
  OnClick(WideButton(dislike, "Send", "icon_check", "RateUs_Done", Tint::Green, At({0, -215}, kWideButton)), panel,
          &PanelRateUs::OnClickSendFeedback);
  OnClick(CloseButton(dislike), panel, &PanelRateUs::OnClickCloseFeedback);
}

void UpdateNotice(Node& root) {
  auto& panel = MakePanel<PanelForceUpdate>(root);
  Raise(root, kOverlayOrder);
  // No close button is added to this dialog: the button to the store is the only control wired
  // here.
  Node& window = Dialog(root, {1160, 700}, "UpdateTitle");
  Glory(window, At({-300, -20}, 480));
  Alive(Picture(window, "Gift", "icon_gift", At({-300, -20}, 240)), {.rock = 6});
  Words(window, "UpdateText", TextStyle::Body, At({190, 70}, {560, 240}));
  OnClick(WideButton(window, "Update", "icon_down", "UpdateButton", Tint::Green, At({190, -170}, {540, 156})), panel,
          &PanelForceUpdate::GoToStore);
}

}  // namespace bawl::menu
