// Draws what is active, and holds what all shaders share. It touches OpenGL only when asked for a picture, so a game
// that is never drawn needs no graphics at all.
#pragma once

#include <memory>

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"

namespace bawl {

class Time;

namespace gl {
class Pipeline;
}
namespace platform {
class Window;
}

class Renderer {
 public:
  Renderer(platform::Window& window, const Time& time, RenderQuality quality);
  ~Renderer();

  // What a shader reads when its material does not say otherwise.
  ShaderProperties globals;
  // Drawn behind everything by the cameras that show the sky.
  std::shared_ptr<Material> sky;

  // Draws a frame to the window, without presenting it. Does nothing while the window has no graphics.
  void Draw();
  // Clears the window and covers it with one texture, as a yardstick for what frames cost on this device.
  void DrawFloor();
  // Waits until the device has done all that was asked of it.
  void Finish();
  // Frees the device's copies of pictures, and the shader variants, not drawn with since the last call; they are
  // uploaded or compiled again when next drawn.
  void ReleaseUndrawn();

  // What the screen would show now. Both throw when the device has no graphics to give.
  Image CaptureScreen();
  Image Capture(const Camera& camera, IVec2 size);

  // Of the last picture.
  DrawStatistics statistics() const;
  RenderWorld& world() { return world_; }

 private:
  gl::Pipeline& BeginFrame();

  platform::Window& window_;
  const Time& time_;
  RenderQuality quality_;
  RenderWorld world_;
  std::unique_ptr<gl::Pipeline> pipeline_;
};

}  // namespace bawl
