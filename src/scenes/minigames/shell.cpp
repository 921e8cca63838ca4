/*
 * Builds the node trees that minigame scenes share: the cameras, the panel's canvas, the popups,
 * the host and the success effect. AddShell puts the back button on a panel and gives SharedPopups
 * a second canvas. SharedPopups adds one PanelPopUpsGame to that canvas, then passes each popup
 * builder an inactive group to fill. The builders bind their buttons to that one component's
 * handlers and store in it the texts that change, so what happens after a tap is decided there and
 * not here.
 */
#include "scenes/minigames/shell.h"

#include "app/data/game_info_manager.h"
#include "core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/camera_blender.h"
#include "engine/text/utf8.h"
#include "home/cameras/base_camera.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/baby_skin_manager.h"
#include "minigames/minigame_panel.h"
#include "minigames/onlooker.h"
#include "minigames/panel_pop_ups_game.h"
#include "minigames/vfx_spawner.h"
#include "scenes/cast/doll.h"
#include "scenes/props/effects.h"
#include "scenes/widgets/widgets.h"

namespace bawl::minigame {
namespace {

using namespace widgets;
using Popups = PanelPopUpsGame;

// The order is part of the contract: PetPopup sends a pet's place in this array, so Fuzzwick is 0,
// Harrup 1 and Pebbo 2. VetScene adds its patients in the same order, so change both together.
constexpr Structs::Pets kVetsPatients[] = {Structs::Pets::Fuzzwick, Structs::Pets::Harrup, Structs::Pets::Pebbo};

// Takes handlers without arguments only; a button that must pass a value, as in PetPopup, binds a
// lambda itself.
void Choice(Popups& popups, Node& window, const char* name, const char* icon, Tint tint, const Placement& place,
            void (Popups::*handler)()) {
  OnClick(RoundButton(window, name, icon, tint, place), popups, handler);
}

void StartPopup(Popups& popups, Node& popup, const std::string& picture) {
  Node& window = Dialog(popup, {960, 800});
  popups.titleGame = Ribbon(window, "");
  Glory(window, At({0, 80}, 560));
  // The picture bobs, so a child taps it: it starts the game as the button does.
  OnClick(Alive(PictureButton(window, "Picture", picture, At({0, 90}, 380)), {.bob = {0, 8}, .rock = 3}), popups,
          &Popups::OnClickInitGame);
  // The breathing belongs to this wrapper and the button fills it, so the button swells with it
  // while its own transform is left alone.
  Node& beat = Group(window, "Beat", At({0, -235}, kBigButton));
  beat.Add<IdleMotion>(IdleMotion::Style{.breathe = 0.05f, .period = 1.4f});
  Choice(popups, beat, "Start", "icon_play", Tint::Green, Fill(), &Popups::OnClickInitGame);
}

void PetPopup(Popups& popups, Node& popup) {
  Node& row = Row(Dialog(popup, {1280, 620}, "MinigameChoosePet"), "Pets", At({0, -20}, {1100, 340}));
  for (int index = 0; const Structs::Pets pet : kVetsPatients) {
    // The capture runs index++ once per pass and keeps the result by value, so each button holds
    // its own number. A reference to index would dangle once the loop ends.
    OnClick(TileButton(row, ToString(pet), ToString(pet), Tint::Blue, At({0, 0}, 340)), popups,
            [&popups, chosen = index++] { popups.OnClickPet(chosen); });
  }
}

// It keeps to one side and dims nothing, so that the child can admire what they made.
void FinishPopup(Popups& popups, Node& popup) {
  // Off to the side, clear of the cake; a long title widens its ribbon only as far as the screen's edge.
  Node& window = Frame(SafeArea(popup), "Window", At(kMiddleLeft, {360, -90}, {600, 620}));
  window.Add<PopIn>(0.5f);
  Ribbon(window, "MinigameWellDone", 560, 50);
  Glory(window, At({-70, 90}, 300));
  Alive(Picture(window, "Coin", "icon_coin", At({-70, 90}, 170)), {.rock = 7});
  // Kept in the component so that the sum can be written after the popup is built.
  popups.coinsText = Text(window, "Coins", TextStyle::Title, At({115, 90}, {190, 150}));
  popups.coinsText->format.fontSize = 130;
  Choice(popups, window, "Replay", "icon_replay", Tint::Orange, At({-115, -140}, 220), &Popups::OnClickReplayGame);
  Choice(popups, window, "Leave", "icon_home", Tint::Green, At({115, -140}, 220), &Popups::OnClickFinishGame);
  // A tab on its lower edge, which the game does not answer.
  Choice(popups, window, "Hide", "icon_down", Tint::Blue, At(kBottomCenter, {0, -8}, 150), &Popups::OnHideFinishGame);
}

// The island that the host lives on, which leaving leads back towards.
std::string IslandPicture(Structs::MiniGames minigame) {
  // Dereferenced unchecked, so the GameInfoManager must exist before the popups are built.
  const GameInfoManager& info = *GameInfoManager::Instance();
  const BabyData* host = info.GetBaby(minigame);
  // A minigame without a host counts as WorldParvenne, which has no case of its own and so gets
  // the meadow, like any other world not listed. The test also keeps host->babyName from being
  // read through null.
  switch (host ? info.GetWorldByBaby(host->babyName) : Structs::Worlds::WorldParvenne) {
    case Structs::Worlds::OrbelWorld:
      return "map_snow";
    case Structs::Worlds::WenlooWorld:
      return "map_tropical";
    default:
      return "map_meadow";
  }
}

// The left half leaves and the right half stays: at x = -200 the picture and the button share
// OnClickExitGame, at x = 200 they share OnHideExitGame. Change the handlers of a pair together.
// The half phase on the second picture keeps the two from rocking in step.
void ExitPopup(Popups& popups, Node& popup, Structs::MiniGames minigame, const std::string& picture) {
  Node& window = Dialog(popup, {1000, 700}, "MinigameLeave");
  // Each picture rocks over its button, and answers as it does.
  OnClick(Alive(PictureButton(window, "Island", IslandPicture(minigame), At({-200, 90}, {330, 270})), {.rock = 3}),
          popups, &Popups::OnClickExitGame);
  OnClick(Alive(PictureButton(window, "Game", picture, At({200, 90}, 270)), {.rock = 3, .phase = 0.5f}), popups,
          &Popups::OnHideExitGame);
  Choice(popups, window, "Leave", "icon_back", Tint::Red, At({-200, -160}, 220), &Popups::OnClickExitGame);
  Choice(popups, window, "Stay", "icon_play", Tint::Green, At({200, -160}, 220), &Popups::OnHideExitGame);
}

void MicrophonePopup(Popups& popups, Node& popup) {
  Node& window = Dialog(popup, {1080, 820}, "MinigameMicrophoneTitle");
  Alive(Picture(window, "Breath", "hint_blow", At({-110, 160}, {360, 270})), {.bob = {10, 0}, .period = 1.4f});
  Picture(window, "Microphone", "icon_microphone", At({190, 160}, 230));
  Words(window, "MinigameMicrophoneText", TextStyle::Body, At({0, -55}, {900, 170}));
  Choice(popups, window, "Agree", "icon_check", Tint::Green, At({0, -255}, kButton), &Popups::OnClickMicrophone);
}

void SuccessEffect(Node& root) {
  // The sparkles are copied before the stars are changed, so the speed and size set below apply to
  // the stars alone and the sparkles keep those of StarBurst.
  ParticleSettings stars = effects::StarBurst(), sparkles = stars;
  stars.speed = {1.4f, 2.6f};
  stars.size = {0.14f, 0.24f};
  sparkles.speck = Speck::Sparkle;
  sparkles.colors = {kWhite, Rgb(0xFFF3B0)};
  sparkles.lifetime = {0.9f, 1.5f};
  root.Add<PooleableVfx>().vfxs = {AddEffect(root, "Stars", stars), AddEffect(root, "Sparkles", sparkles)};
}

}  // namespace

// The list must hold at least one shot, since the first one places the real camera before the loop
// runs. Callers pick shots by index: the vet takes number 2 for Fuzzwick, so a shot inserted
// earlier shifts those numbers.
CameraManager& AddCameras(Node& scene, std::initializer_list<Shot> shots) {
  auto& cameras = scene.Add<CameraManager>();
  Node& eye = scene.AddChild("Camera", shots.begin()->eye).LookAt(shots.begin()->target);
  cameras.mainCamera = eye.Add<Camera>();
  cameras.mainCamera->cullingMask = ~MaskOf(Layer::Ui);
  eye.Add<CameraBlender>();
  eye.Add<BaseCamera>();
  for (const Shot& shot : shots) {
    auto& view = scene.AddChild(shot.name, shot.eye).LookAt(shot.target).Add<VirtualCamera>();
    view.fieldOfView = shot.fieldOfView;
    view.blendTime = shot.blendTime;
    // The list is still empty for the first shot alone, so that view starts active and the others
    // off. This must stay ahead of the push_back, or no view would start active.
    view.node().SetActive(cameras.cameras.empty());
    cameras.cameras.push_back(view);
  }
  return cameras;
}

Node& PanelScreen(Node& scene, std::string name) {
  return ScreenCanvas(scene, std::move(name), kSceneOrder + 10).node();
}

void AddShell(MinigamePanel& panel, Structs::MiniGames minigame) {
  OnClick(BackButton(SafeArea(panel.node())), panel, &MinigamePanel::FinishButton);
  // The popups hang from the scene's root, not from the panel, so hiding the panel does not hide
  // them. Their order is ten above that of PanelScreen.
  SharedPopups(ScreenCanvas(panel.node().SceneRoot(), "PanelPopUpsGame", kSceneOrder + 20).node(), minigame);
}

void SharedPopups(Node& screen, Structs::MiniGames minigame) {
  auto& popups = screen.Add<Popups>();
  // The picture's name comes from the enumerator: Vet gives mg_vet. Renaming an enumerator
  // therefore calls for renaming its picture.
  const std::string picture = "mg_" + utf8::ToLower(ToString(minigame));
  // Makes a hidden group and stores it in the component's slot before the builder fills it, so the
  // component can show each popup by its own slot.
  const auto popup = [&screen](Ref<Node>& slot, const char* name) -> Node& {
    slot = Group(screen, name).SetActive(false);
    return *slot;
  };
  StartPopup(popups, popup(popups.panelInitGame, "StartPopup"), picture);
  FinishPopup(popups, popup(popups.panelFinishGame, "FinishPopup"));
  ExitPopup(popups, popup(popups.panelExitGame, "ExitPopup"), minigame, picture);
  PetPopup(popups, popup(popups.panelInitVet, "PetPopup"));
  MicrophonePopup(popups, popup(popups.panelMicrophone, "MicrophonePopup"));
}

// AddDoll is not told whom to show; the host's identity is set on the Onlooker alone, which also
// gets the skin to work on.
Onlooker& AddOnlooker(Node& scene, Structs::Babies host, Vec3 position, float scale) {
  BabySkinManager& skin = AddDoll(scene, position);
  auto& onlooker = skin.node().SetLocalScale(scale).Add<Onlooker>();
  onlooker.skin = skin;
  onlooker.host = host;
  return onlooker;
}

Node& AddSuccessEffect(Node& parent, Vec3 position, float scale) {
  // The scale sits on the place, above the template. The vet passes 0.25 * 0.5 = 0.125, which
  // makes a burst of two units about 0.25 across.
  Node& place = parent.AddChild("Success", position).SetLocalScale(scale);
  // The template is a child kept inactive, so it does not show by itself. Require relies on
  // SuccessEffect having put the PooleableVfx on the template's root.
  place.Add<VfxSpawner>().effectTemplate =
      place.Assemble("Effect", SuccessEffect).SetActive(false).Require<PooleableVfx>();
  return place;
}

}  // namespace bawl::minigame
