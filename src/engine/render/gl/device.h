// Turns meshes and draw lists into OpenGL calls, on whichever framebuffer is bound. It lives no longer than the context
// that was current when it was made.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/render_settings.h"
#include "engine/render/view.h"

namespace bawl::gl {

// What the draws of one pass have in common.
struct Pass {
  View view;
  bool inWorld = false;  // Depth is tested, and the global keywords apply.
  Vec3 toSun{0, 1, 0};
  Color lightColor{1};
  GLuint shadowMap = 0;
  Mat4 worldToShadow{1};
  float shadowTexel = 0;
  std::string shadowDefines;
};

class Device {
 public:
  explicit Device(const ShaderProperties& globals);

  void BeginFrame(float time);
  void BeginPass(Pass pass);
  // Clears depth and stencil, and the colour when one is given.
  void Clear(std::optional<Color> color);
  // Sets the depth in these boxes of pixels to the nearest there is, so that nothing drawn afterwards is shaded there.
  void ClaimDepth(std::span<const Rect> boxes);

  void Draw(const MeshDraw& draw);
  // Of the triangles that it casts, those from `first` on, up to `count` of them.
  void DrawDepth(const MeshDraw& draw, size_t first = 0, size_t count = SIZE_MAX);
  void Draw(const DrawList& list);
  // Covers whatever has not been drawn on.
  void DrawSky(const Material& sky);
  // Replaces the whole target with a texture of its size, but for the boxes of pixels that something opaque will cover.
  void DrawScreen(GLuint texture, IVec2 size, bool smoothEdges, std::span<const Rect> covered = {});

  // Lets go of the pictures and the shader variants that nothing has drawn with since the last call. A software
  // renderer keeps a variant's compiled code in the game's memory, a megabyte or two each, and each scene has its own.
  void DropUnused();

  Uploads& uploads() { return uploads_; }
  const DrawStatistics& statistics() const { return statistics_; }

 private:
  // Makes the variant current with its uniforms set; null when it does not compile.
  const Program* Use(std::string_view shader, const Material* material, std::string_view extraDefines = {});
  void SetPassUniforms(const Program& program) const;
  void SetProperties(const Program& program, const Material* material);
  void SetBlend(Blend blend) const;
  // Of `triangles`, those from `first` on, up to `count` of them.
  void DrawSections(const Program& program, const MeshDraw& draw, GLenum culledFace, MeshDraw::Triangles triangles,
                    size_t first = 0, size_t count = SIZE_MAX);
  void DrawTriangles(uint32_t firstIndex, uint32_t indexCount);
  void DrawScreenTriangle();

  const ShaderProperties& globals_;
  Uploads uploads_;
  std::unordered_map<std::string, Program> programs_;  // By the shader's name followed by its defines.
  std::string variant_;                                // The key being looked up, kept for its capacity.
  VertexBuffers listBuffers_;
  VertexArrayHandle noVertices_;
  Texture white_{Image(1, 1, kWhite)};
  Texture clear_{Image(1, 1)};
  Pass pass_;
  std::string passDefines_;
  unsigned passCount_ = 0;
  unsigned period_ = 0;
  float time_ = 0;
  DrawStatistics statistics_;
};

}  // namespace bawl::gl
