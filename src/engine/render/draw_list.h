// Flat, textured triangles in the order they are painted: what canvases, sprites and particles are made of. Shapes
// that follow one another with the same texture, material, clip and mask share a draw call, whatever their transform.
// Textures and materials must outlive the frame.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace bawl {

class Material;
class Texture;

struct DrawVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color{1};  // Straight alpha.
};

class DrawList {
 public:
  struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;  // Premultiplied.
  };

  enum class Purpose { Paint, AddMask, RemoveMask };

  struct State {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<Rect> clip;
    int maskDepth = 0;
    Purpose purpose = Purpose::Paint;

    bool operator==(const State&) const = default;
  };

  struct Command {
    State state;
    uint32_t firstIndex, indexCount;
  };

  // Applies to the positions of the shapes that follow.
  void SetTransform(const Mat4& transform) { transform_ = transform; }
  // No texture is plain white.
  void SetTexture(const Texture* texture) { state_.texture = texture; }
  // No material is the texture times the vertex colour.
  void SetMaterial(const Material* material) { state_.material = material; }
  // Additive shapes brighten what is behind them instead of covering it. Costs no draw call.
  void SetAdditive(bool additive) { additive_ = additive; }

  void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
  void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint16_t> indices);

  // Cuts what follows to a rectangle of screen pixels, within any clip already pushed.
  void PushClip(Vec2 min, Vec2 max);
  void PopClip();

  // Shapes between BeginMask and EndMask are not seen. What follows, up to PopMask, shows only where they are mostly
  // opaque. Masks nest.
  void BeginMask();
  void EndMask();
  void PopMask();

  // Back to no transform, texture or material, for the next painter.
  void ResetBrush();
  void Clear();

  std::span<const PackedVertex> vertices() const { return vertices_; }
  std::span<const uint32_t> indices() const { return indices_; }
  std::span<const Command> commands() const { return commands_; }

 private:
  struct Mask {
    size_t firstCommand, endCommand;
  };

  std::vector<PackedVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<std::optional<Rect>> outerClips_;
  std::vector<Mask> masks_;
  State state_;
  Mat4 transform_{1};
  bool additive_ = false;
};

}  // namespace bawl
