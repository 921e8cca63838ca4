/*
 * Draws a frame in layers: cameras that fill textures, then the screen camera, its overlays and
 * last the painters that belong to no camera. Each full camera picture is drawn into a scene
 * buffer of the target's size, resolved if multisampled, and laid over the target as a texture.
 * The queue and the draw list are shared by all cameras, so each must be drawn out before the next
 * one gathers. BeginFrame comes before any drawing.
 */
#include "engine/render/gl/pipeline.h"

#include "engine/render/camera.h"
#include "engine/render/hash.h"
#include "engine/render/static_scenery.h"

namespace bawl::gl {
namespace {

constexpr int kSamples = 4;
constexpr size_t kSizesKept = 3;
// A hidden world that keeps changing is drawn at least this often.
constexpr int kMostFramesUnsettled = 8;
// Of the opaque triangles, how many a software renderer is handed before it starts shading, and then in each part.
constexpr size_t kTrianglesBeforeShading = 2000;
constexpr size_t kTrianglesAHandover = 20000;

RenderQuality Resolve(RenderQuality quality) {
  if (quality != RenderQuality::Automatic) return quality;
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
    // A driver that gives no name counts as software, and the test for null comes before the name
    // is made into a view.
    if (!name || std::string_view(name).find(software) != std::string_view::npos) return RenderQuality::Fast;
  }
  return RenderQuality::Full;
}

void Bind(Pipeline::Target target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
}

// Leaves the shadow fields unset; DrawCamera adds them when the lighting has shadows, and overlays
// go without.
Pass LitPass(const Camera& camera, const View& view) {
  return {.view = view,
          .inWorld = true,
          .toSun = glm::normalize(camera.lighting.toSun),
          .lightColor = camera.lighting.color};
}

}  // namespace

Pipeline::Pipeline(const RenderWorld& world, const ShaderProperties& globals, RenderQuality quality)
    : world_(world), quality_(Resolve(quality)), device_(globals), shadows_(quality_) {}

void Pipeline::BeginFrame(float time, const Material* sky) {
  sky_ = sky;
  list_.Clear();
  device_.BeginFrame(time);
  // Trimmed between frames and not in BuffersFor, so buffers handed out during a frame stay valid.
  // A frame that uses five sizes keeps all five until the next one begins, which drops the two
  // used longest ago.
  if (buffers_.size() > kSizesKept) buffers_.erase(std::next(buffers_.begin(), kSizesKept), buffers_.end());
  for (StaticScenery* scenery : world_.sceneries) scenery->Refresh();
}

void Pipeline::DrawScreen(Target target) {
  for (const Camera* camera : world_.cameras) {
    // These go first, so that the screen camera can show what they drew in the same frame.
    if (camera->targetTexture) DrawIntoTexture(*camera);
  }
  const Camera* shown = world_.ScreenCamera();
  const bool hidden = std::ranges::any_of(world_.painters, &Painter::HidesScreen);
  // Behind a loading picture, everything may take its time.
  if (hidden) device_.uploads().LimitNewPixels(std::nullopt);
  if (shown && (!hidden || HiddenWorldIsDue())) {
    GatherCovered(*shown);
    DrawCamera(*shown, target, covered_);
    for (const Ref<Camera>& overlay : shown->overlays) {
      if (overlay && overlay->IsActive()) DrawOverlay(*overlay, target);
    }
  } else {
    Bind(target);
    device_.Clear(kWhite);
  }
  if (!hidden) {
    // A seen frame counts as drawn, so a loading picture that comes up over an unchanged world
    // does not draw it again.
    drawnContents_ = hiddenContents_ = WorldContents();
    framesUnsettled_ = 0;
  }
  PaintScreen(nullptr, target.size);
}

// Call this once a frame, as it replaces the contents remembered from the last one. If a mesh
// appears in one frame and nothing changes in the next, the second frame draws. If every frame
// differs, seven are skipped and the eighth draws.
bool Pipeline::HiddenWorldIsDue() {
  const size_t contents = WorldContents();
  const bool settled = std::exchange(hiddenContents_, contents) == contents;
  if (contents == drawnContents_ || (!settled && ++framesUnsettled_ < kMostFramesUnsettled)) return false;
  drawnContents_ = contents;
  framesUnsettled_ = 0;
  return true;
}

size_t Pipeline::WorldContents() const {
  // Starting at 1 makes even an empty world differ from the 0 in drawnContents_ before anything
  // was drawn.
  size_t signature = 1;
  for (const MeshRenderer* mesh : world_.meshes) HashInto(signature, mesh);
  for (const StaticScenery* scenery : world_.sceneries) {
    for (const StaticScenery::Batch& batch : scenery->batches()) HashInto(signature, batch.mesh.get());
  }
  return signature;
}

void Pipeline::GatherCovered(const Camera& camera) {
  covered_.clear();
  // The null camera stands for the painters that DrawScreen runs last, over everything.
  for (const Camera* over : {&camera, static_cast<const Camera*>(nullptr)}) {
    for (Painter* painter : RenderQueue::ScreenPainters(world_, over)) painter->AddCovered(covered_);
  }
}

void Pipeline::DrawCamera(const Camera& camera, Target target, std::span<const Rect> covered) {
  const View view = camera.ViewFor(target.size);
  const std::optional<Mat4> worldToSun = ShadowMap::WorldToSun(camera.lighting, view);
  const Material* sky = camera.showsSky ? sky_ : nullptr;
  queue_.Gather(world_, camera, view, worldToSun);

  // With nothing to draw, the background goes straight to the target, which saves the shadows, the
  // scene buffer and the copy.
  if (queue_.opaque.empty() && queue_.blended.empty() && !sky) {
    Bind(target);
    device_.Clear(camera.background);
    return PaintScreen(&camera, target.size);
  }

  Pass pass = LitPass(camera, view);
  // Shadows are drawn into framebuffers of their own, so this comes before the scene buffer is
  // bound. The pass takes its matrix from the shadow map, which may still hold an earlier stretch
  // than the one asked for.
  if (worldToSun) {
    shadows_.Draw(device_, *worldToSun, queue_.staticCasters, queue_.movingCasters, queue_.movingCasterBounds);
    shadows_.ApplyTo(pass);
  }
  Buffers& buffers = BuffersFor(target.size);
  Bind({buffers.multisampled ? buffers.multisampled->name() : buffers.scene.name(), target.size});
  device_.Clear(camera.background);
  device_.ClaimDepth(covered);
  device_.BeginPass(std::move(pass));
  DrawQueue(view, sky);
  // A shader cannot read the multisampled renderbuffer, so its samples are resolved into the
  // scene's texture.
  if (buffers.multisampled) buffers.multisampled->CopyTo(buffers.scene);

  Bind(target);
  device_.Clear({});
  device_.DrawScreen(buffers.scene.texture(), target.size, !buffers.multisampled, covered);
  PaintScreen(&camera, target.size);
}

void Pipeline::DrawFloor(Target target) {
  // Fetched before the target is bound, since making new buffers binds their framebuffers. The
  // texture's contents do not matter here.
  const GLuint texture = BuffersFor(target.size).scene.texture();
  Bind(target);
  device_.Clear(kWhite);
  device_.DrawScreen(texture, target.size, false);
}

Pipeline::Buffers& Pipeline::BuffersFor(IVec2 size) {
  const auto found = std::ranges::find(buffers_, size, [](const Buffers& buffers) { return buffers.scene.size(); });
  if (found != buffers_.end()) {
    // Splicing moves the node itself, so references to these buffers still hold.
    buffers_.splice(buffers_.begin(), buffers_, found);
  } else {
    // Scene and output are separate because a camera that fills a texture reads the one while
    // drawing into the other.
    buffers_.push_front({Framebuffer(size), Framebuffer(size)});
    if (quality_ == RenderQuality::Full) buffers_.front().multisampled.emplace(size, kSamples);
  }
  return buffers_.front();
}

void Pipeline::DrawIntoTexture(const Camera& camera) {
  const IVec2 size = camera.targetTexture->size();
  DrawCamera(camera, {Offscreen(size).name(), size});
  device_.uploads().BindTarget(*camera.targetTexture);
  // Copies from the framebuffer that DrawCamera left bound, the output buffer, into the texture
  // bound just above.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
}

// Draws straight onto the picture already in the target, which must still be bound, without
// shadows or a scene buffer.
void Pipeline::DrawOverlay(const Camera& camera, Target target) {
  const View view = camera.ViewFor(target.size);
  queue_.Gather(world_, camera, view, std::nullopt);
  if (!queue_.opaque.empty() || !queue_.blended.empty()) {
    device_.Clear({});
    device_.BeginPass(LitPass(camera, view));
    DrawQueue(view, nullptr);
  }
  PaintScreen(&camera, target.size);
}

void Pipeline::DrawQueue(const View& view, const Material* sky) {
  // A software renderer shades nothing until it is handed the draws, and then shades them while the game waits. The
  // first few are handed over early and the rest in a few large parts, so that it shades while they are being placed.
  const bool software = quality_ == RenderQuality::Fast;
  // The count of triangles keeps running, so parts are measured as differences. Meshes are not
  // split: with 1500 triangles each, the first handover follows the second mesh, at 3000, and the
  // next follows 14 more, at 21000.
  size_t handedOver = device_.statistics().triangles, due = kTrianglesBeforeShading;
  for (const RenderQueue::Item& item : queue_.opaque) {
    device_.Draw(item.mesh);
    if (software && device_.statistics().triangles - handedOver >= due) {
      glFlush();
      handedOver = device_.statistics().triangles;
      due = kTrianglesAHandover;
    }
  }
  // The sky has to be there before the blended things, which mix with what is behind them.
  if (sky) device_.DrawSky(*sky);
  for (const RenderQueue::Item& item : queue_.blended) {
    if (item.painter) {
      list_.ResetBrush();
      item.painter->Paint(list_, view);
    } else {
      // What painters have listed so far lies behind this mesh, so it is drawn first. Painters in
      // a row share one list.
      FlushList();
      device_.Draw(item.mesh);
    }
  }
  FlushList();
}

void Pipeline::PaintScreen(const Camera* camera, IVec2 size) {
  const View view = View::OfPixels(size);
  device_.BeginPass({.view = view});
  for (Painter* painter : RenderQueue::ScreenPainters(world_, camera)) {
    list_.ResetBrush();
    painter->Paint(list_, view);
  }
  // The list has to go out within this pass, as its places are in pixels.
  FlushList();
}

void Pipeline::FlushList() {
  device_.Draw(list_);
  list_.Clear();
}

}  // namespace bawl::gl
