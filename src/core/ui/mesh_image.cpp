/*
 * Builds vertices and indices in Recalculate() and keeps them, so Paint() only has to fade a copy
 * and hand it over. Colour, corner offsets and texture coordinates go in at build time, and a
 * change to them shows once the triangles are built again. The textured material is set up on
 * activation and taken off on deactivation, with referencedMaterial holding the plain one in
 * between.
 */
#include "core/ui/mesh_image.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr const char* kTexturedName = "UI_Textured";

// A point of the outline, and where it lies on the quad from (0, 0) to (1, 1).
struct Point {
  Vec2 position, onQuad;
};

Point Mix(const Point& from, const Point& to, float share) {
  return {glm::mix(from.position, to.position, Clamp01(share)), glm::mix(from.onQuad, to.onQuad, Clamp01(share))};
}

}  // namespace

void MeshImage::WhenActivated() {
  if (textured) SetTexturedMaterial();
  Recalculate();
  catchesTouches = false;
  ListenWhileActive(rect().onResized, &MeshImage::Recalculate);
}

void MeshImage::Recalculate() {
  newVertices.clear();
  newTriangles.clear();
  externalMesh ? CopyExternalMesh() : BuildOutline();
  lacksMask = isMask && !node().GetAbove<Mask>();
  if (lacksMask) log::Error("No mask found in parent. ({})", node().Path());
  // Remembers the plain material, so that SetTexturedMaterial() has one to copy and
  // UnsetTexturedMaterial() one to return to.
  if (!textured && !referencedMaterial) referencedMaterial = material;
}

void MeshImage::CopyExternalMesh() {
  const Vec2 size = rect().sizeDelta();
  // Depth has no size of its own in a rectangle, so it follows the longer side.
  const Vec3 scale(size, std::max(size.x, size.y));
  for (const Vertex& vertex : externalMesh->vertices())
    newVertices.push_back({vertex.position * scale, vertex.uv, color});
  newTriangles.assign(externalMesh->indices().begin(), externalMesh->indices().end());
}

void MeshImage::BuildOutline() {
  const Rect& box = rect().rect();
  const auto corner = [&](Vec2 onQuad, Vec2 offset) {
    return Point{glm::mix(box.min, box.max, onQuad) + offset, onQuad};
  };
  // Clockwise from the bottom left. BiteSide follows the same order, so side n runs from point n
  // to the next.
  std::vector<Point> points{corner(kBottomLeft, offsetVertexDL), corner(kTopLeft, offsetVertexUL),
                            corner(kTopRight, offsetVertexUR), corner(kBottomRight, offsetVertexDR)};

  if (biteSide == BiteSide::none) {
    newTriangles = {0, 1, 2, 0, 2, 3};
  } else {
    // A fan around the tip, less the triangle between the two lips of the notch.
    const int side = static_cast<int>(biteSide) - 1, across = side % 2;
    // Copies, because the insertions below shift the points and may reallocate them.
    const Point from = points[side], to = points[(side + 1) % 4];
    Point tip = Mix(from, to, biteTip);
    // Positions are relative to the pivot, so scaling towards 0 pulls the tip level with it.
    tip.position[across] *= biteDepth;
    tip.onQuad[across] = glm::mix(rect().pivot()[across], tip.onQuad[across], biteDepth);
    points.insert(points.begin() + side + 1, {Mix(from, to, biteA), Mix(from, to, biteB)});
    points.insert(points.begin(), tip);
    for (uint16_t i = 1; i <= 6; ++i) {
      // The tip is now point 0 and the outline is 1 to 6, with the lips at side + 2 and side + 3.
      // For a notch in the top, side is 1 and triangle 3, 4, 0 is left out.
      if (i != side + 2) newTriangles.insert(newTriangles.end(), {i, static_cast<uint16_t>(i % 6 + 1), 0});
    }
  }

  // Cancels the top right corner's sideways push: 20 on a width of 200 puts its coordinate at 1.1,
  // and a skew of -0.1 brings it back to 1.
  if (autoSkew && box.Size().x != 0) skewUV = -offsetVertexUR.x / box.Size().x;
  for (const Point& point : points) {
    // Clamped so that a corner pushed outside the rectangle doesn't take its tint beyond the four
    // given colours.
    const Vec2 uv = UvOf(point.position, point.onQuad), blend = glm::clamp(uv, 0.0f, 1.0f);
    const Color tint = glm::mix(glm::mix(colDL, colDR, blend.x), glm::mix(colUL, colUR, blend.x), blend.y);
    newVertices.push_back({{point.position, 0}, uv, color * tint});
  }

  // After the coordinates were made, so it shows from the next pass.
  if (preserveAspect && sprite()) {
    // A texture of 200 by 100 has a ratio of 2, so the vertical scale becomes twice the horizontal
    // one.
    const float ratio = static_cast<float>(sprite()->texture->width()) / sprite()->texture->height();
    if (ratio > 1) {
      UVOffset.y = ratio * UVOffset.x;
    } else {
      UVOffset.x = ratio * UVOffset.y;
    }
  }
}

Vec2 MeshImage::UvOf(Vec2 position, Vec2 onQuad) const {
  const Vec2 scale(UVOffset), offset(UVOffset.z, UVOffset.w);
  const auto inSprite = [&](Vec2 uv) { return sprite() ? sprite()->UvAt(uv) : uv; };
  // Here the offset is a share of the sprite; in flat mode it is added after the sprite's mapping,
  // in texture coordinates.
  if (uvMode == UVMode::snapped) return inSprite(offset + onQuad * scale);
  if (uvMode != UVMode::flat) return {0, 0};

  const Rect& box = rect().rect();
  Vec2 uv(InverseLerpUnclamped(box.min.x, box.max.x, position.x),
          InverseLerpUnclamped(box.min.y, box.max.y, position.y));
  uv.x += skewUV * uv.y;
  return inSprite(uv * scale) + offset;
}

void MeshImage::Paint(const Brush& brush) {
  if (lacksMask) return;
  std::vector<DrawVertex> faded = newVertices;
  for (DrawVertex& vertex : faded) vertex.color = brush.Faded(vertex.color);
  brush.list.SetTexture(sprite() ? sprite()->texture.get() : nullptr);
  brush.list.AddTriangles(faded, newTriangles);
}

void MeshImage::SetTexturedMaterial() {
  // A copy, so the noise settings don't reach others that share the referenced material.
  material = referencedMaterial ? std::make_shared<Material>(*referencedMaterial)
                                : std::make_shared<Material>("ui_textured", Blend::Alpha);
  material->SetFloat("_NoiseIntensity", noiseIntensity);
  material->SetFloat("_Hardness", hardness);
  material->SetColor("_NoiseCol", noiseColor);
  material->SetVector("_NoiseTex_ST", noiseST);
  material->SetVector("_NoiseHorizontalOffset", horizontalNoise);
  material->SetVector("_NoiseVerticalOffset", verticalNoise);
  for (int channel = 0; channel < 3; ++channel) {
    material->SetKeyword(std::string("_NOISECHANNEL_") + "RGB"[channel], channel == noiseTexture);
  }
  material->SetKeyword("_CLIP", noiseClip);
  if (noiseClip) material->SetFloat("_ClipValue", noiseClipValue);
  material->SetKeyword("_SCREENSPACE", noiseMode == NoiseMode::screenSpace);
  texturedReady = true;
}

void MeshImage::UnsetTexturedMaterial(bool recalculate) {
  // Does nothing unless a textured material is on, so a repeated call is harmless.
  if (!std::exchange(texturedReady, false)) return;
  material = referencedMaterial && referencedMaterial->name == kTexturedName ? nullptr : referencedMaterial;
  if (!recalculate) return;
  Recalculate();
  // Forgotten only on this path. Deactivation keeps it, so the next activation can copy it again.
  referencedMaterial = nullptr;
}

}  // namespace bawl
