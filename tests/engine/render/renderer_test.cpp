#include "engine/render/renderer.h"

#include <thread>

#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/render/scrolling_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/render/texture.h"
#include "engine/routine/background_work.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class Sketch : public Painter {
 public:
  explicit Sketch(std::function<void(DrawList&)> paint) : paint_(std::move(paint)) { stage = PaintStage::OverAll; }
  void Paint(DrawList& list, const View&) override { paint_(list); }

 private:
  std::function<void(DrawList&)> paint_;
};

// A 100 pixel screen that shows the square from -5 to 5, so that a unit is ten pixels.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    device.window.Push(platform::ResizeInput{{100, 100}});
    camera = AddCamera(kBlue);
  }

  Camera& AddCamera(Color background) {
    auto& added = stage->AddChild("Camera", {0, 0, -5}).Add<Camera>();
    added.orthographic = true;
    added.narrowestAspect = 1;
    added.background = background;
    return added;
  }

  static std::shared_ptr<Material> Unlit(Color color) {
    auto material = std::make_shared<Material>("unlit");
    material->SetColor("_MainColor", color);
    return material;
  }

  MeshRenderer& AddTile(Vec3 at, std::shared_ptr<Material> material, float side = 2) {
    return stage->AddChild("Tile", at).Add<MeshRenderer>(Mesh::Quad(Vec2(side)), MaterialList{std::move(material)});
  }

  Color ColorAt(float x, float y) {
    return ToColor(
        engine().renderer().CaptureScreen().At(static_cast<int>(50 + 10 * x), static_cast<int>(50 + 10 * y)));
  }
  int DrawCalls() {
    engine().renderer().CaptureScreen();
    return engine().renderer().statistics().drawCalls;
  }

  Ref<Camera> camera;
};

TEST_F(RendererTest, NeedsNoGraphicsUntilAPictureIsAskedFor) {
  AddTile({3, 3, 0}, Unlit(kRed));
  engine().RunFrame();
  EXPECT_FALSE(device.window.HasGraphics());
  EXPECT_EQ(ColorAt(3, 3), kRed);
  EXPECT_EQ(ColorAt(-3, 3), kBlue);
  EXPECT_EQ(ColorAt(3, -3), kBlue);
}

TEST_F(RendererTest, ShowsFrontsOnlyEvenInAMirrorAndSkipsWhatItCannotSee) {
  AddTile({-3, 0, 0}, Unlit(kRed)).node().SetLocalEuler({0, 180, 0});
  AddTile({3, 0, 0}, Unlit(kRed)).node().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(ColorAt(-3, 0), kBlue);
  EXPECT_EQ(ColorAt(3, 0), kRed);

  const int before = DrawCalls();
  AddTile({40, 0, 0}, Unlit(kRed));
  AddTile({0, 0, 0}, Unlit({1, 0, 0, 0}));
  AddTile({0, 3, 0}, Unlit(kRed)).node().layer = Layer::Ui;
  camera->cullingMask = ~MaskOf(Layer::Ui);
  EXPECT_EQ(DrawCalls(), before);
}

TEST_F(RendererTest, AnOwnMaterialLeavesTheSharedOneAlone) {
  const auto shared = Unlit(kRed);
  AddTile({-3, 0, 0}, shared);
  AddTile({3, 0, 0}, shared).material().SetColor("_MainColor", kGreen);
  EXPECT_EQ(ColorAt(-3, 0), kRed);
  EXPECT_EQ(ColorAt(3, 0), kGreen);
}

// The lit shaders' cut-offs, in both qualities: a bandage that unrolls along u, a stream that comes and goes along v,
// and a texture that scrolls and then holds still.
TEST_F(RendererTest, ACutOffAndADissolveHideTheirShareOfTheSurfaceAndAScrollStopsWhereItIs) {
  for (const char* quality : {"fast", "full"}) {
    device.settings.Set("graphicsQuality", quality);
    Restart();
    device.window.Push(platform::ResizeInput{{100, 100}});
    camera = AddCamera(kBlue);
    camera->lighting.shadowRadius = 0;
    const auto shown = [&](float x, float y) { return ColorAt(x, y) != kBlue; };

    Material& band = AddTile({0, 3, 0}, Material::Toy(kRed), 4).material();
    band.SetKeyword("CUT_OFF", true);
    band.SetFloat("_CutOff", 0.25f);
    EXPECT_TRUE(shown(-1.5f, 3)) << quality;
    EXPECT_FALSE(shown(-0.5f, 3)) << quality;
    band.SetFloat("_CutOff", 1);
    EXPECT_TRUE(shown(1.5f, 3)) << quality;

    Material& stream = AddTile({0, -2, 0}, Material::Toy(kGreen), 4).material();
    stream.SetKeyword("DISSOLVE", true);
    stream.SetFloat("_DissolveBottomToTop", 1);
    EXPECT_FALSE(shown(0, -2)) << quality;
    stream.SetFloat("_DissolveBottomToTop", 0.5f);
    EXPECT_TRUE(shown(0, -1)) << quality;
    EXPECT_FALSE(shown(0, -3)) << quality;
    stream.SetFloat("_DissolveBottomToTop", 0);
    stream.SetFloat("_DissolveTopToBottom", 0.5f);
    EXPECT_FALSE(shown(0, -1)) << quality;
    EXPECT_TRUE(shown(0, -3)) << quality;
  }

  MeshRenderer& river = AddTile({3, 3, 0}, Material::Toy(kWhite));
  auto& flow = river.node().Add<ScrollingTexture>();
  flow.speed = {0.5f, 0};
  RunFor(1);
  EXPECT_NEAR(flow.offset().x, 0.5f, 0.02f);
  flow.speed = {-0.25f, 0};
  RunFor(1);
  EXPECT_NEAR(flow.offset().x, 0.25f, 0.02f) << "a new speed goes on from where it was";
  flow.Freeze();
  RunFor(1);
  EXPECT_NEAR(river.material().GetVector("_MainTexOffset").x, 0.25f, 0.02f);
}

TEST_F(RendererTest, MergedSceneryIsOneCallAndStillFollowsEveryChange) {
  camera->lighting.shadowRadius = 0;
  stage->Add<StaticScenery>().cellSize = kInfinity;
  MeshRenderer& moved = AddTile({-3, 3, 0}, Unlit(kRed));
  DrawCalls();
  const int forOne = DrawCalls();
  MeshRenderer& hidden = AddTile({0, 3, 0}, Unlit(kGreen));
  MeshRenderer& repainted = AddTile({3, 3, 0}, Unlit(kRed));
  MeshRenderer& destroyed = AddTile({3, 0, 0}, Unlit(kRed));
  // Newcomers are drawn on their own until they have stood still for a frame.
  EXPECT_EQ(DrawCalls(), forOne + 3);
  EXPECT_EQ(DrawCalls(), forOne);
  EXPECT_EQ(ColorAt(0, 3), kGreen);

  moved.node().SetLocalPosition({-3, -3, 0});
  hidden.node().SetActive(false);
  repainted.SetSharedMaterial(Unlit(kGreen));
  destroyed.node().Destroy();
  RunFrames();
  EXPECT_EQ(ColorAt(-3, 3), kBlue);
  EXPECT_EQ(ColorAt(-3, -3), kRed);
  EXPECT_EQ(ColorAt(0, 3), kBlue);
  EXPECT_EQ(ColorAt(3, 3), kGreen);
  EXPECT_EQ(ColorAt(3, 0), kBlue);
}

// Two small tiles far apart and a wall behind them, all alike: the tiles merge apart from the wall, and are drawn first
// though together they reach wider than it does.
TEST_F(RendererTest, MergedSmallThingsAreDrawnBeforeTheLargeOneBehindThem) {
  camera->lighting.shadowRadius = 0;
  stage->Add<StaticScenery>();
  const auto material = Unlit(kRed);
  AddTile({0, 0, 1.9f}, material, 2);
  AddTile({-1.9f, 0, 0.5f}, material, 1);
  AddTile({1.9f, 0, 0.5f}, material, 1);
  DrawCalls();
  DrawCalls();
  RenderQueue queue;
  queue.Gather(engine().renderer().world(), *camera, camera->ViewFor(IVec2(100)), std::nullopt);
  ASSERT_EQ(queue.opaque.size(), 2u);
  EXPECT_LT(queue.opaque[0].mesh.mesh->bounds().max.z, 1);
  EXPECT_GT(queue.opaque[1].mesh.mesh->bounds().min.z, 1);
}

// Once with the caster merged into still scenery, whose map is drawn anew when it leaves, and once with everything
// moving, where each frame takes back only the patch of the map that the caster covered in the frame before.
TEST_F(RendererTest, AKeptShadowMovesWithItsCaster) {
  camera->lighting = {.toSun = {-1, 0, -1}, .shadowRadius = 8};
  for (const bool still : {true, false}) {
    Node& room = stage->AddChild("Room");
    if (still) room.Add<StaticScenery>();
    room.AddChild("Floor", {0, 0, 2})
        .Add<MeshRenderer>(Mesh::Quad(Vec2(10)), MaterialList{Material::Toy(Color(0.8f, 0.8f, 0.8f, 1), 0)});
    Node& caster = room.AddChild("Caster", {-2, 2, 0});
    caster.Add<MeshRenderer>(Mesh::Quad(Vec2(2)), MaterialList{Material::Toy(kRed)});
    EXPECT_LT(ColorAt(0, 2).g, ColorAt(0, -2).g - 0.05f) << still;
    caster.SetLocalPosition({-2, -2, 0});
    EXPECT_LT(ColorAt(0, -2).g, ColorAt(0, 2).g - 0.05f) << still;
    caster.SetLocalPosition({-2, 0, 0});
    EXPECT_NEAR(ColorAt(0, 2).g, ColorAt(0, -2).g, 0.02f) << still;
    room.Destroy();
  }
}

TEST_F(RendererTest, ASurfaceThatCutsItselfAwayCastsNoShadowOfWhatIsGone) {
  camera->lighting = {.toSun = {-1, 0, -1}, .shadowRadius = 8};
  AddTile({0, 0, 2}, Material::Toy(Color(0.8f, 0.8f, 0.8f, 1), 0), 10);
  for (const char* keyword : {"CUT_OFF", "DISSOLVE"}) {
    MeshRenderer& tile = AddTile({-2, 2, 0}, Material::Toy(kRed));
    Material& band = tile.material();
    band.SetKeyword(keyword, true);
    band.SetFloat("_CutOff", 0);
    band.SetFloat("_DissolveBottomToTop", 1);
    EXPECT_NEAR(ColorAt(0, 2).g, ColorAt(0, -2).g, 0.02f) << keyword;
    tile.node().Destroy();
  }
}

TEST_F(RendererTest, TheShadowPassDrawsAMeshesCoarseCutForItsShadow) {
  camera->lighting = {.toSun = {-1, 0, -1}, .shadowRadius = 8};
  AddTile({0, 0, 2}, Material::Toy(Color(0.8f, 0.8f, 0.8f, 1), 0), 10);
  // Squares over the caster's middle and top, whose cut keeps only the top one; and one at the bottom with no cut.
  const auto square = [](float y) {
    Geometry geometry;
    Mesh::Quad(Vec2(1.2f))->AppendSection(0, glm::translate(Mat4(1), {0, y, 0}), geometry);
    return geometry;
  };
  Geometry cut = square(2);
  const Geometry middle = square(0);
  for (const uint32_t index : middle.indices) cut.indices.push_back(cut.vertices.size() + index);
  cut.shadowIndices = cut.indices;
  cut.shadowIndices.resize(middle.indices.size());
  cut.vertices.insert(cut.vertices.end(), middle.vertices.begin(), middle.vertices.end());
  const Geometry sections[] = {cut, square(-2)};
  const auto mesh = std::make_shared<Mesh>("Cut", sections);
  stage->AddChild("Caster", {-2, 0, 0}).Add<MeshRenderer>(mesh, MaterialList(2, Material::Toy(kRed)));

  const Color seen = ColorAt(-2, 0);
  EXPECT_GT(seen.r, seen.g + 0.5f);
  EXPECT_LT(ColorAt(0, 2).g, ColorAt(0, 0).g - 0.05f);
  EXPECT_LT(ColorAt(0, -2).g, ColorAt(0, 0).g - 0.05f);

  Geometry astray = square(0);
  astray.shadowIndices = {0, 1, 4};
  EXPECT_THROW(Mesh("Astray", std::span(&astray, 1)), std::runtime_error);
}

// Still scenery: a floor, and before it a square of more triangles than a frame redraws, so that the shadow map is
// drawn anew over several frames at each step.
void AddStillCaster(Node& stage, int cells) {
  stage.Add<StaticScenery>();
  stage.AddChild("Floor", {0, 0, 2})
      .Add<MeshRenderer>(Mesh::Quad(Vec2(20)), MaterialList{Material::Toy(Color(0.8f, 0.8f, 0.8f, 1), 0)});
  Geometry grid;
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) {
      grid.vertices.push_back({.position = Vec3(Vec2(x, y) * 2.0f / float(cells) - 1.0f, 0), .normal = -kForward});
      if (x == cells || y == cells) continue;
      const uint32_t corner = y * (cells + 1) + x;
      grid.indices.insert(grid.indices.end(),
                          {corner, corner + cells + 1, corner + cells + 2, corner, corner + cells + 2, corner + 1});
    }
  }
  stage.AddChild("Caster", {-2, 2, 0})
      .Add<MeshRenderer>(std::make_shared<Mesh>("Grid", std::span(&grid, 1)), MaterialList{Material::Toy(kRed)});
}

TEST_F(RendererTest, AStaticShadowStaysPutWhileItsMapIsRedrawnStepByStep) {
  camera->lighting = {.toSun = {-1, 0, -1}, .shadowRadius = 8};
  AddStillCaster(*stage, 90);
  // The camera walks along, and the shadow must be where the caster puts it in every frame.
  for (const float x : {0.0f, 0.7f, 1.4f, 2.1f, 2.8f, 3.5f, 4.2f}) {
    camera->node().SetLocalPosition({x, 0, -5});
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_LT(ColorAt(-x, 2).g, ColorAt(-x, -2).g - 0.05f) << "at " << x << ", frame " << frame;
    }
  }
}

TEST_F(RendererTest, AWalkThatOutrunsTheRedrawOfStillShadowsNeverDrawsThemAllInOneFrame) {
  // Steps of the map are 2 across the sun, which looks along the floor's diagonal.
  constexpr float kStep = 2 * 1.4142f;
  camera->lighting = {.toSun = {-1, 0, -1}, .shadowRadius = 8, .focus = Vec3(0)};
  constexpr int kCells = 140;  // Four frames' worth.
  AddStillCaster(*stage, kCells);
  const auto frame = [&] {
    const Image shot = engine().renderer().CaptureScreen();
    const auto greenAt = [&](int x, int y) { return ToColor(shot.At(50 + 10 * x, 50 + 10 * y)).g; };
    EXPECT_LT(greenAt(0, 2), greenAt(0, -2) - 0.05f) << "with the focus at " << camera->lighting.focus->x;
    return engine().renderer().statistics().triangles;
  };
  frame();
  const int still = frame();
  // A step every third frame, faster than a map is drawn a share at a time; no frame draws half the square's shadow.
  for (int i = 1; i <= 7; ++i) {
    camera->lighting.focus = Vec3(kStep * i / 3, 0, 0);
    EXPECT_LT(frame(), still + kCells * kCells) << "in frame " << i;
  }
}

TEST_F(RendererTest, ASkinnedMeshFollowsItsJointsByName) {
  Geometry quad;
  Mesh::Quad(Vec2(2))->AppendSection(0, Mat4(1), quad);
  auto& renderer =
      stage->AddChild("Body", {50, 0, 0})
          .Add<MeshRenderer>(std::make_shared<Mesh>("Body", std::span(&quad, 1), std::vector<Joint>{{.name = "Arm"}}),
                             MaterialList{Unlit(kRed)});
  renderer.skeleton = stage;
  stage->AddChild("Arm", {3, 3, 0});
  EXPECT_EQ(ColorAt(3, 3), kRed);
}

TEST_F(RendererTest, PixelsWrittenAfterTheFirstDrawReachTheScreen) {
  auto& sprite = Place<SpriteRenderer>();
  sprite.texture = Texture::FromFile(Image(8, 8, kRed).EncodePng());
  sprite.size = Vec2(8);
  EXPECT_EQ(ColorAt(2, 2), kRed);
  sprite.texture->Write(4, 4, Image(9, 9, kGreen));
  EXPECT_EQ(ColorAt(2, 2), kGreen);
  EXPECT_EQ(ColorAt(-2, 2), kRed);
  EXPECT_EQ(ColorAt(2, -2), kRed);
}

TEST_F(RendererTest, AMipmappedPictureOfAnOddSizeIsTheMeanOfItsPixelsFromAfar) {
  Image stripes(37, 21);
  for (int y = 0; y < stripes.height(); ++y) {
    for (int x = 0; x < stripes.width(); ++x) stripes.At(x, y) = ToPixel(x % 2 ? kRed : kGreen);
  }
  auto& sprite = Place<SpriteRenderer>();
  sprite.texture = Texture::FromFile(stripes.EncodePng());
  sprite.texture->mipmaps = true;
  sprite.size = Vec2(0.4f);
  const Color seen = ColorAt(0, 0);
  EXPECT_NEAR(seen.r, 0.5f, 0.1f);
  EXPECT_NEAR(seen.g, 0.5f, 0.1f);
}

TEST_F(RendererTest, OverlaysDrawOnTopAndTargetsCanBeShown) {
  Camera& filming = AddCamera(kGreen);
  filming.cullingMask = 0;
  filming.targetTexture = std::make_shared<Texture>(Image(16, 16));
  Camera& overlay = AddCamera(kWhite);
  overlay.isOverlay = true;
  overlay.cullingMask = MaskOf(Layer::Ui);
  camera->cullingMask = MaskOf(Layer::Default);
  camera->overlays = {overlay};

  AddTile({0, 0, 0}, Unlit(kRed), 6);
  MeshRenderer& monitor = AddTile({0, 0, 9}, Unlit(kWhite));
  monitor.node().layer = Layer::Ui;
  monitor.material().SetTexture("_MainTex", filming.targetTexture);
  EXPECT_EQ(ColorAt(0, 0), kGreen);
  EXPECT_EQ(ColorAt(2, 2), kRed);
  EXPECT_EQ(ColorAt(4, 4), kBlue);
}

TEST_F(RendererTest, PicturesAndShadersReleasedWhileUndrawnComeBackWhenShownAgain) {
  auto& decoded = stage->AddChild("Decoded", {-2, 2, 0}).Add<SpriteRenderer>();
  decoded.texture = Texture::FromFile(Image(4, 4, kRed).EncodePng());
  decoded.size = Vec2(4);
  auto& written = stage->AddChild("Written", {2, 2, 0}).Add<SpriteRenderer>();
  written.texture = Texture::FromFile(Image(4, 4, kRed).EncodePng());
  written.texture->Write(0, 0, Image(4, 4, kGreen));
  written.size = Vec2(4);
  // What a camera draws into lives only on the device, so it stays even when the camera has stopped.
  Camera& filming = AddCamera(kGreen);
  filming.cullingMask = 0;
  filming.targetTexture = std::make_shared<Texture>(Image(16, 16));
  MeshRenderer& monitor = AddTile({0, -3, 0}, Unlit(kWhite));
  monitor.material().SetTexture("_MainTex", filming.targetTexture);
  EXPECT_EQ(ColorAt(-2, 2), kRed);
  filming.SetEnabled(false);

  // The first keeps the pictures and shaders that the last frame drew with; the second finds nothing drawn since.
  engine().renderer().ReleaseUndrawn();
  engine().renderer().ReleaseUndrawn();
  EXPECT_EQ(ColorAt(-2, 2), kRed);
  EXPECT_EQ(ColorAt(2, 2), kGreen);
  EXPECT_EQ(ColorAt(0, -3), kGreen);
}

// A scene that is switched to decodes its pictures ahead; one that the device already holds would otherwise be decoded
// again and kept, since the device never asks for it.
TEST_F(RendererTest, APictureTheDeviceHoldsIsDecodedAheadOnlyOnceTheDeviceLetsItGo) {
  auto& sprite = Place<SpriteRenderer>();
  sprite.texture = Texture::FromFile(Image(4, 4, kRed).EncodePng());
  sprite.size = Vec2(4);
  EXPECT_EQ(ColorAt(0, 0), kRed);
  // Answers once the decoding, if one was begun, has ended.
  const auto decodedAhead = [&texture = *sprite.texture] {
    texture.DecodeAhead();
    for (int tries = 0; tries < 2000 && BackgroundWork::AnyRunning(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Its count ends a moment before its result is handed over.
    for (int tries = 0; tries < 50 && !texture.IsDecoded(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return texture.IsDecoded();
  };
  EXPECT_FALSE(decodedAhead());

  sprite.SetEnabled(false);
  engine().renderer().ReleaseUndrawn();
  engine().renderer().ReleaseUndrawn();
  EXPECT_TRUE(decodedAhead());
  sprite.SetEnabled(true);
  EXPECT_EQ(ColorAt(0, 0), kRed);
}

TEST_F(RendererTest, MasksAndClipsNestAndEnd) {
  stage->Add<Sketch>([](DrawList& list) {
    const auto fill = [&](Vec2 min, Vec2 max, Color color) { list.AddQuad(min, max, {0, 0}, {1, 1}, color); };
    for (const Vec2& corner : {Vec2(50, 100), Vec2(100, 50)}) {
      list.BeginMask();
      fill({0, 0}, corner, kWhite);
      list.EndMask();
    }
    fill({0, 0}, {100, 100}, kRed);
    list.PopMask();
    list.PushClip({0, 80}, {100, 100});
    fill({0, 0}, {100, 100}, kGreen);
    list.PopClip();
    list.PopMask();
    fill({80, 0}, {100, 20}, kGreen);
  });
  EXPECT_EQ(ColorAt(-2, -2), kRed);
  EXPECT_EQ(ColorAt(-2, 2), kBlue);
  EXPECT_EQ(ColorAt(2, -2), kBlue);
  EXPECT_EQ(ColorAt(-2, 4), kGreen);
  EXPECT_EQ(ColorAt(2, 4), kBlue);
  EXPECT_EQ(ColorAt(4, -4), kGreen);
}

TEST_F(RendererTest, AMissingShaderIsAFaultAndTheRestIsStillDrawn) {
  AddTile({-3, 0, 0}, std::make_shared<Material>("velvet"));
  AddTile({3, 0, 0}, Unlit(kRed));
  EXPECT_EQ(ColorAt(3, 0), kRed);
  EXPECT_THAT(log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("velvet")));
}

TEST(ImageTest, RefusesWhatIsNotAPictureOrClaimsToBeHuge) {
  std::string file = Image(2, 2, kRed).EncodePng();
  EXPECT_FALSE(Image::Decode(file.substr(0, 40)));
  EXPECT_FALSE(Image::Decode("<html>"));
  constexpr size_t kWidthAt = 16;
  file[kWidthAt + 2] = 0x7F;
  EXPECT_FALSE(Image::Measure(file));
}

}  // namespace
}  // namespace bawl
