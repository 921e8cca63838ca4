/*
 * Builds a house as a staged routine that is shared by three styles and differs only in the models
 * it loads. The camera, the doll and her path director come first, because furnishing a room
 * registers its views and stopping points with them. The rooms then follow one at a time, each
 * with its ordinary view and its paths to the others. The looks and the staging of walks come
 * last, when all rooms are in place. The templates for pets and visit panels are defined beside
 * the scenes.
 */
#include "scenes/home/home_scene.h"
#include "scenes/minigames/shell.h"

#include "app/shell/scene_loader.h"
#include "engine/render/camera_blender.h"
#include "engine/render/model_asset.h"
#include "engine/render/static_scenery.h"
#include "engine/scene/scenes.h"
#include "home/cameras/base_camera.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/character_controller.h"
#include "home/dresser/dresser_baby.h"
#include "home/feeding/panel_feed.h"
#include "home/pets/pet_skin_manager.h"
#include "home/rewards/coin_gift_popup.h"
#include "home/rewards/panel_gifts.h"
#include "home/rewards/panel_letter.h"
#include "home/walking/path_director.h"
#include "home/walking/path_on_earth.h"
#include "scenes/cast/animals.h"
#include "scenes/cast/doll.h"
#include "scenes/home/house.h"
#include "scenes/home/walk_staging.h"

namespace bawl {
namespace {

using namespace house;
using Structs::Zones;

// Also the distance between neighbouring rooms, whose centres lie at -6.6, 0 and 6.6.
constexpr float kRoomWidth = 6.6f;
constexpr float kTimeToNextRoom = 3;
constexpr float kTimeAcrossHouse = 5;
const Vec3 kDollsPlace{0, 0.012f, -0.6f};
const Vec3 kEye{0, 1.9f, -5.7f};
const Vec3 kMiddle{0, 0.9f, 0};

// One room of the house: its model's file name within the style, its centre along x, and the
// function that fills it.
struct RoomPlan {
  Zones zone;
  const char* model;
  float x;
  void (*furnish)(const Room&);
};

constexpr RoomPlan kRooms[] = {{Zones::Room, "playroom", 0, FurnishPlayroom},
                               {Zones::Bedroom, "bedroom", -kRoomWidth, FurnishBedroom},
                               {Zones::Bathroom, "bathroom", kRoomWidth, FurnishBathroom}};

CameraManager& AddCamera(Node& scene) {
  Node& eye = scene.AddChild("Camera", kEye).LookAt(kMiddle);
  auto& cameras = scene.Add<CameraManager>();
  cameras.mainCamera = eye.Add<Camera>();
  cameras.mainCamera->farClip = 30;
  cameras.mainCamera->cullingMask = ~MaskOf(Layer::Ui);
  cameras.mainCamera->lighting = {.shadowRadius = 4.2f, .focusDistance = 6};
  eye.Add<CameraBlender>();
  eye.Add<BaseCamera>();
  return cameras;
}

// Must run before any room is furnished: the bath copies the character, and each stopping point is
// added to the path director made here.
void AddResident(House& house) {
  BabySkinManager& skin = AddDoll(house.scene, kDollsPlace);
  skin.node().SetLocalEuler({0, 180, 0}).Add<DresserBaby>();
  house.director.babySkinManager = skin;
  house.director.character = skin.node().Require<CharacterController>();
  house.director.pathDirector = house.scene.AddChild("Paths").Add<PathDirector>();
  house.director.pathDirector->character = house.director.character;
}

// The doll swings a little towards the camera on its way, to pass in front of the toys.
void AddPath(PathDirector& director, const RoomPlan& from, const RoomPlan& to) {
  Node& node = director.node().AddChild(ToString(from.zone) + "To" + ToString(to.zone));
  const auto at = [&](float share, float swing) {
    return kDollsPlace + Vec3(std::lerp(from.x, to.x, share), 0, -swing);
  };
  auto& path = node.Add<PathOnEarth>();
  path.pathDirector = director;
  path.from = from.zone;
  path.to = to.zone;
  path.tweenPath = node.Add<TweenPath>();
  // From the bedroom to the bathroom x runs from -6.6 to 6.6, so the middle points lie at -3.96
  // and 3.96, with z at -0.8 instead of -0.6.
  path.tweenPath->waypoints = {at(0, 0), at(0.2f, 0.2f), at(0.8f, 0.2f), at(1, 0)};
  // Neighbours are exactly one width apart, which is not more, so they take 3 seconds; the walk of
  // 13.2 between the outer rooms takes 5.
  path.tweenPath->duration = std::abs(to.x - from.x) > kRoomWidth ? kTimeAcrossHouse : kTimeToNextRoom;
  director.paths.push_back(path);
}

// The style is taken by value because the routine goes on over several frames and needs its own
// copy.
Routine HomeScene(int sceneIndex, std::string style, Node& scene) {
  House house{scene, scene.Add<HomeDirector>(), AddCamera(scene), scene.Add<CamZoneManager>()};
  AddResident(house);

  for (const RoomPlan& plan : kRooms) {
    // A frame passes before each room, so the loading is spread out and not done in one long step.
    co_await NextFrame();
    const Room room{house, plan.zone, PlaceModel(scene, "house/" + style + "/" + plan.model, {plan.x, 0, 0})};
    room.node.name = ToString(plan.zone);
    room.node.Add<StaticScenery>().cellSize = kRoomWidth;
    VirtualCamera& view = room.Shot("View", kEye, kMiddle);
    // Shot leaves every view inactive. Only the playroom's is switched on, which matches where the
    // doll and the camera begin.
    view.node().SetActive(plan.zone == Zones::Room);
    house.zones.cams.push_back({plan.zone, Structs::Activities::None, view});
    plan.furnish(room);
    // Paths run one way, so three rooms give six of them.
    for (const RoomPlan& other : kRooms) {
      if (other.zone != plan.zone) AddPath(*house.director.pathDirector, plan, other);
    }
  }
  // Just before the eye, so that it bursts round a gift in the middle of the screen from any room.
  minigame::AddSuccessEffect(house.cameras.mainCamera->node(), kForward * 2.0f, 0.6f);
  AddLooks(house, sceneIndex);
  StageWalks(house);
}

}  // namespace

void DefineHomes(Scenes& scenes) {
  for (const auto& [index, style] : {std::pair(300, "cottage"), {301, "lodge"}, {302, "cabin"}}) {
    scenes.DefineStaged(SceneLoader::HomeScene(index), std::bind_front(HomeScene, index, std::string(style)));
  }
  for (const auto& member : kMembers<Structs::Pets>) {
    // The pet is copied into the function, which is called long after this loop has ended.
    scenes.DefineTemplate(PetSkinManager::TemplateOf(member.value),
                          [pet = member.value](Node& root) { AddPet(root, pet); });
  }
  scenes.DefineTemplate(PanelFeed::TemplatePath(), FeedingPanel);
  scenes.DefineTemplate(PanelGifts::TemplatePath(), GiftPanel);
  scenes.DefineTemplate(PanelLetter::TemplatePath(), LetterPanel);
  scenes.DefineTemplate(CoinGiftPopup::kTemplate, CoinGift);
}

}  // namespace bawl
