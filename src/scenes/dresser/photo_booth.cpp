// The photo booth: the doll on a bare stage, with a painted backdrop behind her that fills any screen.
#include "app/data/game_info_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/camera_blender.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_tweens.h"
#include "home/cameras/base_camera.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/character_controller.h"
#include "home/dresser/dresser_baby.h"
#include "home/photos/panel_photos.h"
#include "scenes/cast/doll.h"
#include "scenes/dresser/dressing_up.h"
#include "scenes/widgets/widgets.h"

namespace bawl {
namespace {

using namespace widgets;

const Vec3 kEye{0, 1.1f, -3.7f};
const Vec3 kMiddle{0, 0.76f, 0};
const Vec3 kBesideShelves{-0.78f, 0, 0};
constexpr float kBackdropDistance = 8;
constexpr float kUnitsPerMetre = 100;

// Keeps a canvas that stands in front of a camera, as its child, exactly as big as the view.
class FillsView : public UiComponent {
  void WhenActivated() override { EveryFrame(Phase::LateUpdate, &FillsView::Fit); }

  void Fit() {
    const Camera& camera = *node().GetAbove<Camera>();
    const Vec3 corner = camera.ScreenToWorldPoint({camera.pixelSize(), node().LocalPosition().z});
    const Vec2 size = glm::ceil(2.0f * Vec2(node().ToLocal(corner)));
    if (size != rect().size()) rect().SetSize(size);
  }
};

CameraManager& AddCamera(Node& scene) {
  Node& eye = scene.AddChild("Camera", kEye).LookAt(kMiddle);
  auto& cameras = scene.Add<CameraManager>();
  cameras.mainCamera = eye.Add<Camera>();
  cameras.mainCamera->cullingMask = ~MaskOf(Layer::Ui);
  cameras.mainCamera->lighting = {.shadowRadius = 1.8f, .focusDistance = 4.2f};
  eye.Add<CameraBlender>();
  eye.Add<BaseCamera>();
  return cameras;
}

// Every shot is the same, so a photo holds just what the child saw.
VirtualCamera& Shot(CameraManager& cameras, std::string name) {
  Node& node = cameras.node().AddChild(std::move(name), kEye).LookAt(kMiddle).SetActive(cameras.cameras.empty());
  return *cameras.cameras.emplace_back(node.Add<VirtualCamera>());
}

UiImage& AddBackdrop(Node& eye) {
  Node& cloth = WorldCanvas(eye, "Cloth", {0, 0, kBackdropDistance}, Vec2(kUnitsPerMetre), 1).node();
  cloth.Add<FillsView>();
  return Backdrop(cloth, "Backdrop", GameInfoManager::Instance()->GetBackgroundByIndex(0).image);
}

void AddSitter(Node& scene, PanelPhotos& booth) {
  booth.dresserBabyPos = scene.AddChild("BesideShelves", kBesideShelves);
  booth.photoBabyPos = scene.AddChild("CentreStage");
  booth.babySkinManager = AddDoll(scene, kBesideShelves);
  Node& doll = booth.babySkinManager->node().SetLocalEuler({0, 180, 0});
  // She is only ever dressed and photographed here. Given the dresser's controller while the booth is built, she does
  // not wake with the game's, the largest of the cast's clips, read in the frame the booth opens only to be replaced.
  doll.Require<Animator>().SetController(AnimHandler::kDresserController);
  doll.Add<DresserBaby>().photo = true;
  booth.babyController = doll.Require<CharacterController>();
  booth.babyController->SetEnabled(false);  // Her needs stay at home.

  // There is no floor for a real shadow to fall on.
  Node& shadow = WorldCanvas(doll, "Shadow", {0, 0, 0}, {130, 150}, 1.3f).node().SetLocalEuler({90, 0, 0});
  UiImage& blot = Picture(shadow, "Blot", "glow");
  blot.color = Rgb(0x5A3A78, 0.55f);
}

// The screen flashes, and the photo drops out of it as a print that then fades. It is one of the controls, so it is
// never in the next photo.
void AddPrint(Node& controls, PanelPhotos& booth) {
  UiImage& flash = Plain(controls, "Flash", Color(1, 1, 1, 0));
  CanvasGroup& print = FadingGroup(controls, "Print", At(kBottomLeft, {290, 230}, {460, 330}));
  print.alpha = 0;
  Picture(print.node().SetLocalEuler({0, 0, 7}), "Paper", "card");
  Node& window = Group(print.node(), "Window", Fill({36, 50, 36, 32}));
  window.Add<Mask>(Mask::Shape::Graphic);
  window.Add<UiImage>();
  UiImage& picture = Picture(window, "Picture", "", At({0, 0}, {560, 320}));

  booth.Listen(booth.onPhotoTaken, [&](const Image& photo) {
    constexpr int kPrintHeight = 240;
    picture.SetTexture(std::make_shared<Texture>(photo.Shrunk(std::max(1, photo.height() / kPrintHeight))));
    Tweener tweens = booth.Tweens();
    tweens.Kill(print);
    flash.color.a = print.alpha = 1;
    tweens.To(AlphaOf(flash), 0, 0.45f);
    tweens.Scale(print.node().SetLocalScale(2.2f), 1, 0.55f).SetEase(Ease::OutBack);
    tweens.To(AlphaOf(print), 0, 0.5f).SetDelay(3);
  });
}

void AddControls(Node& root, PanelPhotos& booth) {
  booth.panelPhoto = Group(root, "Controls");
  Node& screen = SafeArea(*booth.panelPhoto);
  OnClick(BackButton(screen, "icon_home"), booth, &PanelPhotos::FinishSession);
  OnClick(RoundButton(screen, "Dress", "icon_shirt", Tint::Blue, At(kTopLeft, {118, -310}, kButton)), booth,
          &PanelPhotos::GoDresser);

  Node& faces = Column(screen, "Faces", At(kBottomRight, {-150, 680}, {kButton, 620}), 8);
  int index = 0;
  for (const auto& [face, tint] : {std::pair("surprise", Tint::Purple), {"wink", Tint::Pink}, {"wave", Tint::Green}}) {
    OnClick(RoundButton(faces, face, std::string("icon_") + face, tint, At({0, 0}, kButton)), booth,
            [&booth, emotion = index++] { booth.ChangeEmotion(emotion); });
  }
  OnClick(RoundButton(screen, "Shutter", "icon_camera", Tint::Orange, At(kBottomRight, {-170, 190}, 290)), booth,
          &PanelPhotos::TakePhoto);
  booth.photoHelperClick = Hint(screen, "Hint", At(kBottomRight, {-150, 262}, 0)).node();
  AddPrint(*booth.panelPhoto, booth);
}

void AddLeavingQuestion(Node& root, PanelPhotos& booth) {
  booth.panelApplyChanges = Group(root, "ApplyChanges").SetActive(false);
  Raise(*booth.panelApplyChanges, kPopupOrder);
  Node& window = Dialog(*booth.panelApplyChanges, {1100, 740}, "PhotosKeepTitle");
  Glory(window, At({0, 80}, 420));
  Alive(Picture(window, "Clothes", "icon_shirt", At({0, 80}, 250)), {.bob = {0, 8}, .rock = 5});
  OnClick(WideButton(window, "No", "icon_replay", "PhotosKeepNo", Tint::Purple, At({-240, -200}, {440, 170})), booth,
          &PanelPhotos::OnNoApplyChanges);
  OnClick(WideButton(window, "Yes", "icon_check", "PhotosKeepYes", Tint::Green, At({240, -200}, {440, 170})), booth,
          &PanelPhotos::OnApplyChanges);
  OnClick(CloseButton(window), booth, &PanelPhotos::OnCloseApplyChanges);
}

}  // namespace

void dressing::PhotoBooth(Node& scene) {
  // The stage comes first, so that the doll is awake when the panel dresses her.
  Node& stage = scene.AddChild("Stage");
  Canvas& canvas = ScreenCanvas(scene, "Canvas");
  auto& booth = MakePanel<PanelPhotos>(Group(canvas.node(), "PanelPhotos"));
  booth.canvasScalerPhotos = canvas;

  CameraManager& cameras = AddCamera(stage);
  booth.photoCam = Shot(cameras, "PhotoView");
  booth.photoTakeCam = Shot(cameras, "ShotView");
  booth.background = AddBackdrop(cameras.mainCamera->node());
  AddSitter(stage, booth);
  AddControls(booth.node(), booth);
  AddLeavingQuestion(booth.node(), booth);
}

}  // namespace bawl
