// Something that a canvas paints in a node's rectangle. Parents are painted before their children, and earlier siblings
// before later ones. A node has at most one.
#pragma once

#include <memory>

#include "engine/ui/ui_rect.h"

namespace bawl {

class DrawList;
class Material;

class Graphic : public UiComponent {
 public:
  // What the canvas hands a graphic. The list's transform is already the node's.
  struct Brush {
    DrawList& list;
    float alpha;          // Of the groups that it is in.
    float pixelsPerUnit;  // Roughly, whatever the node's own scale.

    Color Faded(Color color) const { return {Vec3(color), color.a * alpha}; }
  };

  virtual void Paint(const Brush& brush) = 0;
  // Of its rectangle, in its own units, what an opaque graphic paints over with no gap.
  virtual Rect SolidRect() const { return rect().rect(); }

  Color color{1};
  // None is the texture times the colour.
  std::shared_ptr<Material> material;
  bool additive = false;
  // A promise that its picture has no holes, inside its border when it is sliced. The world is not drawn where such a
  // graphic lies on the screen, nor at all while one fills it.
  bool opaque = false;
  // Touches stop here instead of reaching what lies behind. A node with a PointerHandler needs no such flag.
  bool catchesTouches = false;
};

// Fades a node and everything under it, and decides whether they can be touched. What is fully faded cannot.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // When off, touches pass through to what lies behind.
  bool blocksTouches = true;
  // When off, touches stop here but nothing answers them.
  bool interactable = true;
};

// Shows a node's descendants, and lets them be touched, only inside its rectangle.
class Mask : public Component {
 public:
  // A Graphic mask also cuts them to the outline of the node's own graphic.
  enum class Shape { Rectangle, Graphic };

  explicit Mask(Shape shape = Shape::Rectangle) : shape(shape) {}

  Shape shape;
  bool showGraphic = true;
};

}  // namespace bawl
