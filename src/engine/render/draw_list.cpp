/*
 * Gathers painted triangles into shared vertex and index arrays, split into commands wherever the
 * pending state changes. Setters touch only what follows; the transform and additive blending are
 * worked into the vertices, so they never split a command. Clips and masks are stacks: each push
 * needs its own pop, innermost first.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace bawl {

void DrawList::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
  static constexpr std::array<uint16_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  const std::array<DrawVertex, 4> corners{{{{min, 0}, uvMin, color},
                                           {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
                                           {{max, 0}, uvMax, color},
                                           {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}}};
  AddTriangles(corners, kIndices);
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint16_t> indices) {
  if (indices.empty()) return;
  const auto end = static_cast<uint32_t>(indices_.size());
  if (commands_.empty() || commands_.back().state != state_) commands_.push_back({state_, end, 0});
  commands_.back().indexCount += static_cast<uint32_t>(indices.size());

  const auto base = static_cast<uint32_t>(vertices_.size());
  // Incoming indices count from the shape's own first vertex: with four vertices already stored,
  // 0, 1, 2 become 4, 5, 6.
  for (const uint16_t index : indices) indices_.push_back(base + index);
  for (const DrawVertex& vertex : vertices) {
    // With alpha 0, premultiplied blending keeps all of what is behind: half-opaque red becomes
    // (0.5, 0, 0, 0) and only adds.
    const Color premultiplied(Vec3(vertex.color) * vertex.color.a, additive_ ? 0 : vertex.color.a);
    vertices_.push_back({TransformPoint(transform_, vertex.position), vertex.uv, ToPixel(premultiplied)});
  }
}

void DrawList::PushClip(Vec2 min, Vec2 max) {
  outerClips_.push_back(state_.clip);
  if (state_.clip) {
    min = glm::max(min, state_.clip->min);
    max = glm::min(max, state_.clip->max);
  }
  // Clips that do not meet give an empty rectangle, not a negative size, which glScissor rejects.
  state_.clip = Rect{min, glm::max(min, max)};
}

void DrawList::PopClip() {
  state_.clip = outerClips_.back();
  outerClips_.pop_back();
}

void DrawList::BeginMask() {
  state_.purpose = Purpose::AddMask;
  // The changed purpose makes the next shape open a new command, so the range holds the mask's
  // shapes alone.
  masks_.push_back({commands_.size(), commands_.size()});
}

void DrawList::EndMask() {
  masks_.back().endCommand = commands_.size();
  state_.purpose = Purpose::Paint;
  ++state_.maskDepth;
}

void DrawList::PopMask() {
  // The mask's own triangles are drawn once more, to take back what they added to the stencil.
  for (size_t i = masks_.back().firstCommand; i < masks_.back().endCommand; ++i) {
    Command undo = commands_[i];
    undo.state.purpose = Purpose::RemoveMask;
    // A mask drawn at depth 0 left 1 in the stencil, so its undo has to test for 1; the depth may
    // drop only after the loop.
    undo.state.maskDepth = state_.maskDepth;
    commands_.push_back(undo);
  }
  masks_.pop_back();
  --state_.maskDepth;
}

void DrawList::ResetBrush() {
  transform_ = Mat4(1);
  additive_ = false;
  state_.texture = nullptr;
  state_.material = nullptr;
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  outerClips_.clear();
  masks_.clear();
  state_ = {};
  ResetBrush();
}

}  // namespace bawl
