/*
 * Builds the theatre scene and the intro panels, which both show a film by way of a VideoPlayer.
 * In the theatre one S3VideoController is made first, and the helpers then fill the hall and hand
 * it the screen, buttons, slider and texts it works with. The intros share one template function
 * and differ only in their panel class and film.
 */
#include "scenes/cinema/cinema_scene.h"

#include "app/shell/scene_loader.h"
#include "app/world/panel_video.h"
#include "cinema/cinema_manager.h"
#include "cinema/s3_video_controller.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "scenes/widgets/widgets.h"

namespace bawl {
namespace {

using namespace widgets;

// The screen and the desk of controls below it share the height, with room to spare under the desk.
const Vec2 kScreenSize{1216, 684};
const Vec2 kScreenMiddle{0, 100};
// The desk is placed by its middle, so it sits at 28 + 190 / 2 = 123 and covers 28 to 218 above
// the bottom edge.
constexpr float kDeskHeight = 190, kDeskClearance = 28;
const Color kDark = Rgb(0x3B2660);

// A single dark pixel, stretched over whatever shows it. Each call makes a new texture.
std::shared_ptr<Texture> DarkScreen() { return std::make_shared<Texture>(Image(1, 1, kDark)); }

UiImage& Stage(Node& hall) {
  Backdrop(hall, "Wall", "theatre_wall");
  Picture(hall, "Stage", "theatre_stage", At({0, -470}, {2600, 360})).preserveAspect = false;
  for (const float side : {-1.0f, 1.0f}) {
    // The picture is drawn for the left side: there -side is 1 and leaves it as it is, while on
    // the right it is -1 and mirrors it.
    Picture(hall, "Curtain", "theatre_curtain", At({side * 960, 200}, {660, 1100})).node().SetLocalScale({-side, 1, 1});
  }
  Picture(hall, "Valance", "theatre_valance", At({0, 610}, {2600, 300}));

  UiImage& screen = Plain(hall, "CinemaScreen", kWhite, At(kScreenMiddle, kScreenSize));
  screen.catchesTouches = true;
  // 120 larger than the screen both ways, so the frame reaches 60 beyond it on each edge.
  Picture(hall, "Proscenium", "theatre_frame", At(kScreenMiddle, kScreenSize + Vec2(120)));
  return screen;
}

// The front row, seen from behind.
void Audience(Node& hall) {
  constexpr float kSeatWidth = 300;
  constexpr std::array kGuests{"guest_puppy", "guest_star",  "guest_bunny", "guest_acorn",
                               "guest_bow",   "guest_puppy", "guest_star",  "guest_bunny"};
  Node& row = Group(hall, "Audience", At(kBottomCenter, {0, 0}, 0));
  for (float seat = 0; const char* guest : kGuests) {
    // Centres the row: with eight guests the middle is seat 3.5, so x runs from -1050 to 1050 in
    // steps of 300.
    const float x = (seat - (kGuests.size() - 1) / 2.0f) * kSeatWidth;
    // The phase differs from seat to seat, so that the guests do not all sway as one.
    Alive(Picture(row, "Guest", guest, At({x, 140}, 240)), {.bob = {0, 4}, .rock = 4, .phase = seat * 0.37f});
    Picture(row, "Seat", "theatre_seat", At({x, 20}, {kSeatWidth, 200}));
    ++seat;
  }
}

// Fills in the controller's pointers to its controls, but ties no clicks to them here.
void Controls(Node& hall, S3VideoController& player) {
  Node& panel = Group(hall, "Controls");
  // The group is 60 taller than the screen with the same middle, so its top edge is 30 above the
  // screen's. The title starts out empty.
  player.titleText = Ribbon(Group(panel, "Marquee", At(kScreenMiddle, kScreenSize + Vec2(0, 60))), "", 900);
  Node& controls = Group(panel, "Desk", At(kBottomCenter, {0, kDeskClearance + kDeskHeight / 2}, {1660, kDeskHeight}));
  Picture(controls, "Tray", "theatre_tray", Fill({0, 6, 0, 6}));
  const auto button = [&](const char* name, const char* icon, Tint tint, float x, float size) -> FlexibleUIButton& {
    FlexibleUIButton& round = RoundButton(controls, name, icon, tint, At(kMiddleLeft, {x, 0}, size));
    round.node().Add<CanvasGroup>();  // To be faded by while it is disabled.
    return round;
  };
  player.prevButton = button("Previous", "icon_rewind", Tint::Blue, 96, 164);
  player.playPauseButton = button("PlayPause", "icon_play", Tint::Green, 270, kButton);
  player.nextButton = button("Next", "icon_skip", Tint::Blue, 444, 164);
  player.playPauseGlyph = player.playPauseButton->node().At("Icon").Require<UiImage>();
  // Keeps clear of its neighbours: Next ends at 444 + 82 = 526 from the left, and the time begins
  // 176 + 135 = 311 from the right. On a desk 1660 wide that leaves a bar of 690.
  player.progressSlider = SliderBar(controls, "Progress", Fill({600, 30, 370, 30}));
  player.timeText = Text(controls, "Time", TextStyle::Body, At(kMiddleRight, {-176, 0}, {270, 70}));
  player.timeText->format.wrap = false;
  player.timeText->SetPlainText("00:00 / 00:00");
  // This is the group around both the title and the desk, so hiding or fading it takes the two
  // together. The replay sign and the back button lie outside it.
  player.controlsPanel = panel;
  // Big enough for any child to see that the film can be watched again.
  Node& sign =
      Alive(FadingGroup(hall, "Replay", At(kScreenMiddle, kBigButton)), {.breathe = 0.05f, .period = 1.4f}).node();
  // The button fills the sign's group, so it breathes and fades with it.
  player.replaySign = RoundButton(sign, "Again", "icon_replay", Tint::Green, Fill());
}

void CinemaScene(Node& root) {
  auto& manager = root.AddChild("CinemaManager").Add<CinemaManager>();
  auto& player = root.AddChild("Player").Add<S3VideoController>();
  // The manager and the controller point at each other, so both are made before either is filled
  // in.
  manager.s3VideoController = player;
  manager.canvasScaler = ScreenCanvas(root, "Theatre");
  player.cinemaManager = manager;
  player.videoPlayer = player.node().Add<VideoPlayer>();
  player.renderTexture = DarkScreen();

  Node& hall = manager.canvasScaler->node();
  player.videoDisplay = Stage(hall);
  Audience(hall);
  Controls(hall, player);
  player.backButton = BackButton(SafeArea(Group(hall, "BackCinema")));
}

// `Panel` must offer TemplatePath and derive from IntroVideoPanel. `film` is a file name without
// folder or ending: "intro_snow" becomes "films/intro_snow.mp4".
template <class Panel>
void DefineIntro(Scenes& scenes, const std::string& film) {
  scenes.DefineTemplate(Panel::TemplatePath(), [film](Node& root) {
    // The panel is destroyed once hidden, so each showing begins with a new player and a dark
    // picture.
    Panel& panel = MakePanel<Panel>(root, WhenHidden::Destroy);
    // One above the loading screen's order, so that the film covers it.
    Raise(root, kLoadingOrder + 1);
    panel.videoPlayer = root.Add<VideoPlayer>();
    panel.videoPlayer->file = root.engine().resources().FileOf("films/" + film + ".mp4");
    panel.videoPlayer->targetTexture = std::make_shared<Texture>(Image(16, 9, kDark));
    // The backdrop and the player share one texture, so what the player draws into it is what is
    // seen. Until then it is plain dark.
    Backdrop(root, "Picture", "").SetTexture(panel.videoPlayer->targetTexture);

    Node& screen = SafeArea(root);
    const auto button = [&](const char* name, const char* icon, Tint tint, const Placement& place,
                            void (IntroVideoPanel::*action)()) -> FlexibleUIButton& {
      // An action must be declared in IntroVideoPanel itself. If a panel declared its own Play, a
      // pointer to it would not convert to this type.
      return OnClick(RoundButton(screen, name, icon, tint, place), panel, action);
    };
    const Placement shared = At(kBottomLeft, {270, 104}, 160);
    button("Replay", "icon_replay", Tint::Blue, At(kBottomLeft, {104, 104}, 160), &Panel::Replay);
    // Play and Pause lie on the same spot and both start hidden, so at most one should be shown at
    // a time.
    panel.playButton = Hidden(button("Play", "icon_play", Tint::Blue, shared, &Panel::Play)).node();
    panel.pauseButton = Hidden(button("Pause", "icon_pause", Tint::Blue, shared, &Panel::Pause)).node();
    button("Skip", "icon_skip", Tint::Green, At(kBottomRight, {-120, 114}, kButton), &Panel::Skip);
  });
}

}  // namespace

void DefineCinema(Scenes& scenes) {
  scenes.Define(SceneLoader::kCinemaScene, CinemaScene);
  // The template's path comes from the panel class, so another intro needs a class of its own as
  // well as a film.
  DefineIntro<PanelVideo>(scenes, "intro_snow");
  DefineIntro<PanelVideoTropical>(scenes, "intro_tropical");
  DefineIntro<PanelVideoKivvia>(scenes, "intro_kivvia");
}

}  // namespace bawl
