// A sprite, or with none a plain colour, in a rectangle. It can show only a part of itself, as a gauge does.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace bawl {

class UiImage : public Graphic {
 public:
  // Sliced keeps the sprite's border at its size; a sprite with no border is stretched all the same.
  enum class Type { Simple, Sliced };
  // From the left, from the bottom, or clockwise from the top. A sliced gauge shrinks, so that its end stays round.
  enum class FillMethod { Horizontal, Vertical, Radial };

  // By name; an unknown one is a fault, and shows nothing.
  void SetSprite(const std::string& name);
  // An image whose sprite was taken away shows nothing, rather than a box.
  void SetSprite(SpritePtr sprite);
  void SetTexture(std::shared_ptr<Texture> texture) { SetSprite(Sprite::Of(std::move(texture))); }
  const SpritePtr& sprite() const { return sprite_; }

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  void Paint(const Brush& brush) override;
  Rect SolidRect() const override;

  Type type = Type::Sliced;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Shrinks the picture to its own proportions, about the middle of the rectangle.
  bool preserveAspect = false;
  // Canvas units for each pixel of the border. Borders that do not fit are made smaller still.
  float borderScale = 1;

 private:
  Vec2 UvAt(Vec2 point) const { return sprite_ ? sprite_->UvAt(point) : point; }
  bool Sliced() const { return sprite_ && type == Type::Sliced && sprite_->border != Vec4(0); }
  // The area that the picture takes of its rectangle.
  Rect Shown() const;
  // What its border is multiplied by to fit a rectangle of this size.
  float BorderScaleFor(Vec2 size) const;
  Vec2 FilledCorner() const;
  void PaintSlices(DrawList& list, Rect area, Color tint) const;
  void PaintPie(DrawList& list, const Rect& area, Color tint) const;

  SpritePtr sprite_;
  bool blank_ = false;
  float fillAmount_ = 1;
};

}  // namespace bawl
