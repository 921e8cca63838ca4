// A model is a tree of named pieces, which become the nodes that the game finds and moves. Each piece with a shape is a
// draw call, so make a piece only of what moves, hides or is touched, and add all the rest to its parent.
//
//   Piece chest("Chest", Box({.6f, .3f, .4f}).Grounded());
//   chest.Hinge("Lid", {0, .3f, .2f}, Box({.6f, .1f, .4f}).At(0, .35f, 0));
//   chest.Child("Treasure", {0, .2f, 0});  // No shape: a marker.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "art/kit/shape.h"

namespace bawl::art {

class Piece {
 public:
  Piece(std::string name, Shape shape = {}) : name(std::move(name)), shape(std::move(shape)) {}

  std::string name;
  Shape shape;  // In the piece's own space.
  Vec3 position{0};
  Vec3 turn{0};
  Vec3 scale{1};
  std::list<Piece> children;
  // Starts inactive in the game.
  bool hidden = false;
  bool castsShadows = true;
  // Neither gives baked shade to the rest of the model nor takes any: for what moves away. Hidden pieces are apart too.
  bool apart = false;
  // When not empty the shape bends with these pieces, which its vertices name by index. It is then given in the
  // model's space, in the rest pose.
  std::vector<std::string> joints;

  Piece& Add(const Shape& more);
  // These return the new child.
  Piece& Child(std::string childName, Vec3 at = Vec3(0), Vec3 degrees = Vec3(0));
  Piece& Attach(Piece child, Vec3 at = Vec3(0), Vec3 degrees = Vec3(0));
  // A child that turns about `pivot`, from a shape given where it stands in this piece's space.
  Piece& Hinge(std::string childName, Vec3 pivot, const Shape& standing);

  Mat4 Placement() const { return Compose(position, FromEuler(turn), scale); }
  // This piece or the first of that name below it. Throws when there is none.
  const Piece& Find(const std::string& wanted) const;
  Piece& Find(const std::string& wanted);
  // Where the named piece stands in this one's space.
  Mat4 PlacementOf(const std::string& wanted) const;
  // All that is not hidden as one shape, in this piece's space.
  Shape Flattened() const;
};

struct Shading {
  // How far shade spreads from a corner. 0 picks it by the model's size; a negative reach keeps the shapes as they are.
  float reach = 0;
  // The model stands on a floor at y = 0, which shades it from below.
  bool onGround = false;
  // Anything else that shades it without being part of it.
  Shape surroundings{};
};

inline const Shading kAlreadyShaded{.reach = -1};

// Bakes ambient occlusion into every shape of the model.
void Shade(Piece& model, const Shading& shading = {});

}  // namespace bawl::art
