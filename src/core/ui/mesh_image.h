// An image that builds its own triangles: a quad whose corners can be pushed about and tinted one by one, with an
// optional notch in one side, or a given mesh scaled to its size. It can wear a grainy material.
//
// The triangles are built on activation, on a change of size and by Refresh(). A Mask above it cuts it like any
// graphic.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/ui_image.h"

namespace bawl {

class Mesh;

class MeshImage : public UiImage {
 public:
  enum class BiteSide { none, left, up, right, down };
  // A flat picture keeps to the rectangle; a snapped one follows the corners.
  enum class UVMode { flat, snapped };
  enum class NoiseMode { uv, screenSpace };
  enum class NoiseChannel { R, G, B };

  std::shared_ptr<Mesh> externalMesh;
  Vec2 offsetVertexDL{0}, offsetVertexUL{0}, offsetVertexUR{0}, offsetVertexDR{0};
  Color colDL{1}, colUL{1}, colUR{1}, colDR{1};

  // The notch opens from biteA to biteB along its side, clockwise. At depth 1 its tip is on the side, at 0 level with
  // the pivot.
  BiteSide biteSide = BiteSide::none;
  float biteTip = 0.5f, biteDepth = 0, biteA = 0.5f, biteB = 0.5f;

  UVMode uvMode = UVMode::flat;
  bool autoSkew = false;
  float skewUV = 0;
  Vec4 UVOffset{1, 1, 0, 0};  // Scale, then offset.
  // It is the shape of a Mask on its node or above, and is not drawn without one.
  bool isMask = false;

  bool textured = false;
  NoiseMode noiseMode = NoiseMode::uv;
  int noiseTexture = 0;  // A NoiseChannel.
  Vec4 noiseST{1, 1, 0, 0};
  Vec4 horizontalNoise{-1.5f, 1.5f, -1.5f, 1.5f};
  Vec4 verticalNoise{-1.5f, 1.5f, -1.5f, 1.5f};
  Color noiseColor{1};
  float noiseIntensity = 0.5f;
  bool noiseClip = false;
  float noiseClipValue = 0.5f;
  float hardness = 1;
  std::shared_ptr<Material> referencedMaterial;

  void Refresh() { Recalculate(); }
  void Recalculate();
  void SetTexturedMaterial();
  void UnsetTexturedMaterial(bool recalculate);

  std::span<const DrawVertex> vertices() const { return newVertices; }
  std::span<const uint16_t> triangles() const { return newTriangles; }
  void Paint(const Brush& brush) override;

  static Vec3 colorToVector3(Color color) { return color; }
  static float InverseLerpUnclamped(double a, double b, double value) { return a == b ? 0 : (value - a) / (b - a); }

 protected:
  void WhenActivated() override;
  void WhenDeactivated() override { UnsetTexturedMaterial(false); }

 private:
  void CopyExternalMesh();
  void BuildOutline();
  Vec2 UvOf(Vec2 position, Vec2 onQuad) const;

  std::vector<DrawVertex> newVertices;
  std::vector<uint16_t> newTriangles;
  bool texturedReady = false;
  bool lacksMask = false;
};

}  // namespace bawl
