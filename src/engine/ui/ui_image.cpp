/*
 * Paints a sprite or a plain colour as one quad, as nine slices, or as a pie of triangles. Shown
 * gives the area to fill; Paint then chooses the way by the fill method and the border.
 * FilledCorner turns the fill amount into the far corner of what is painted, and BorderScaleFor
 * keeps opposite borders from overlapping.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"

namespace bawl {

void UiImage::SetSprite(const std::string& name) { SetSprite(resources().Load<Sprite>(name)); }

void UiImage::SetSprite(SpritePtr sprite) {
  sprite_ = std::move(sprite);
  // Tells a sprite taken away from one never set, which leaves blank_ false and paints a plain
  // box.
  blank_ = !sprite_;
}

Rect UiImage::Shown() const {
  const Rect area = rect().rect();
  if (!sprite_ || !preserveAspect || Sliced()) return area;
  const Vec2 scale = area.Size() / sprite_->size;
  // The smaller scale fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle has scales 2
  // and 4, and is shown at 200 by 100.
  const Vec2 half = sprite_->size * std::min(scale.x, scale.y) * 0.5f;
  return {area.Center() - half, area.Center() + half};
}

float UiImage::BorderScaleFor(Vec2 size) const {
  // Borders of 20 and 20 in a width of 30 leave room for a scale of 0.75. The floor of 1 avoids
  // dividing by zero where a side has no border.
  const Vec2 room = size / glm::max(Vec2(sprite_->border) + Vec2(sprite_->border.z, sprite_->border.w), Vec2(1));
  return std::min({borderScale, room.x, room.y});
}

Rect UiImage::SolidRect() const {
  if (blank_ || fillAmount_ < 1) return {};
  const Rect area = Shown();
  if (!Sliced()) return area;
  const float scale = BorderScaleFor(area.Size());
  return {area.min + Vec2(sprite_->border) * scale, area.max - Vec2(sprite_->border.z, sprite_->border.w) * scale};
}

void UiImage::Paint(const Brush& brush) {
  Rect area = Shown();
  if (blank_ || fillAmount_ == 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  const bool sliced = Sliced();

  const Color tint = brush.Faded(color);
  brush.list.SetTexture(sprite_ ? sprite_->texture.get() : nullptr);
  if (fillMethod == FillMethod::Radial && fillAmount_ < 1) {
    PaintPie(brush.list, area, tint);
  } else if (sliced) {
    PaintSlices(brush.list, area, tint);
  } else {
    const Vec2 corner = FilledCorner();
    // The texture is cut at the same corner as the area, so a gauge uncovers its picture rather
    // than squeezing it.
    brush.list.AddQuad(area.min, glm::mix(area.min, area.max, corner), UvAt({0, 0}), UvAt(corner), tint);
  }
}

Vec2 UiImage::FilledCorner() const {
  // A radial fill gets this far only when it is full, and so covers everything.
  return fillMethod == FillMethod::Vertical ? Vec2(1, fillAmount_) : Vec2(fillAmount_, 1);
}

void UiImage::PaintSlices(DrawList& list, Rect area, Color tint) const {
  const Vec2 low(sprite_->border), high(sprite_->border.z, sprite_->border.w);
  const Vec2 filled = area.Size() * FilledCorner();
  const float scale = BorderScaleFor(filled);

  // A gauge too short for its round ends dwindles to a bead in the middle of its track.
  const float bead = scale / BorderScaleFor(area.Size());
  const int across = fillMethod == FillMethod::Vertical ? 0 : 1;
  area.max = area.min + filled;
  // A track of 200 by 20 with borders of 10, filled to 0.05, is 10 long. The border scale falls
  // from 1 to 0.5, so 5 is taken off above and below, leaving a bead of 10 by 10.
  const float inset = filled[across] * (1 - bead) / 2;
  area.min[across] += inset;
  area.max[across] -= inset;

  const std::array<Vec2, 4> lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
  // These use the unscaled border, so a shrunken corner still shows its whole piece of the sprite.
  const std::array<Vec2, 4> uvs{UvAt({0, 0}), UvAt(low / sprite_->size), UvAt(1.0f - high / sprite_->size),
                                UvAt({1, 1})};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Vec2 min(lines[x].x, lines[y].y), max(lines[x + 1].x, lines[y + 1].y);
      // Skips slices without area, such as the middle ones of a bead or those of a missing border.
      if (max.x > min.x && max.y > min.y)
        list.AddQuad(min, max, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}, tint);
    }
  }
}

void UiImage::PaintPie(DrawList& list, const Rect& area, Color tint) const {
  // An eighth of a turn never crosses a corner, so each is one triangle from the middle to the edge.
  constexpr int kWedges = 8;
  static constexpr std::array<uint16_t, 3> kTriangle{0, 1, 2};
  const auto vertexAt = [&](Vec2 point) {
    return DrawVertex{{glm::mix(area.min, area.max, point), 0}, UvAt(point), tint};
  };
  const auto edgeAt = [&](float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the longer part pushes the point out to the square's edge: an eighth of a turn
    // lands on the corner (1, 1).
    return vertexAt(kCenter + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (float turns = 0; turns < fillAmount_; turns += 1.0f / kWedges) {
    // The last wedge is cut short: 0.3 gives two whole eighths and one from 0.25 to 0.3.
    const std::array wedge{vertexAt(kCenter), edgeAt(turns), edgeAt(std::min(turns + 1.0f / kWedges, fillAmount_))};
    list.AddTriangles(wedge, kTriangle);
  }
}

}  // namespace bawl
