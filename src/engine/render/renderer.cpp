#include "engine/render/renderer.h"

#include "engine/render/gl/pipeline.h"
#include "engine/time.h"
#include "platform/window.h"

namespace bawl {
namespace {

// Shader time starts over now and then, before a float grows too coarse to animate with.
constexpr double kShaderTimeSpan = 3600;
// A frame in the window decodes and uploads new pictures of about this many pixels, which take some 20 ms on a software
// renderer, so that a panel full of large ones opens over a few frames instead of stopping for one long one.
constexpr size_t kNewPixelsAFrame = 1 << 20;

}  // namespace

Renderer::Renderer(platform::Window& window, const Time& time, RenderQuality quality)
    : window_(window), time_(time), quality_(quality) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  const IVec2 size = window_.Size();
  if (!window_.HasGraphics() || size.x <= 0 || size.y <= 0) return;
  gl::Pipeline& pipeline = BeginFrame();
  pipeline.LimitNewPixels(kNewPixelsAFrame);
  pipeline.DrawScreen({0, size});
}

void Renderer::DrawFloor() { BeginFrame().DrawFloor({0, window_.Size()}); }

void Renderer::Finish() {
  if (pipeline_) glFinish();
}

void Renderer::ReleaseUndrawn() {
  if (pipeline_) pipeline_->DropUndrawn();
}

Image Renderer::CaptureScreen() {
  gl::Pipeline& pipeline = BeginFrame();
  const gl::Framebuffer& picture = pipeline.Offscreen(window_.Size());
  pipeline.DrawScreen({picture.name(), picture.size()});
  Image image = picture.Read();
  for (Pixel& pixel : image.pixels()) pixel.a = 255;
  return image;
}

Image Renderer::Capture(const Camera& camera, IVec2 size) {
  gl::Pipeline& pipeline = BeginFrame();
  const gl::Framebuffer& picture = pipeline.Offscreen(size);
  pipeline.DrawCamera(camera, {picture.name(), size});
  return picture.Read();
}

DrawStatistics Renderer::statistics() const { return pipeline_ ? pipeline_->statistics() : DrawStatistics(); }

gl::Pipeline& Renderer::BeginFrame() {
  if (!pipeline_) {
    window_.EnsureGraphics();
    pipeline_ = std::make_unique<gl::Pipeline>(world_, globals, quality_);
  }
  pipeline_->BeginFrame(static_cast<float>(std::fmod(time_.Now(), kShaderTimeSpan)), sky.get());
  return *pipeline_;
}

}  // namespace bawl
