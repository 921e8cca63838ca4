/*
 * Finds pieces by name in the tree, joins their shapes into one, and bakes shade into them. A
 * search multiplies placements as it unwinds, so a found piece comes with its matrix in the space
 * of the piece where the search began. Shading splits the tree into a company, whose shapes shade
 * one another in the model's space, and loners, each shaded afterwards as a model of its own.
 */
#include "art/kit/piece.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "art/kit/occlusion.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

struct Found {
  const Piece* piece;
  Mat4 placement;
};

std::optional<Found> Search(const Piece& piece, const std::string& name) {
  if (piece.name == name) return Found{&piece, Mat4(1)};
  for (const Piece& child : piece.children) {
    // Depth first, so of two pieces with one name the earlier branch wins. The placement of the
    // piece searched from is left out.
    if (const auto found = Search(child, name)) return Found{found->piece, child.Placement() * found->placement};
  }
  return std::nullopt;
}

Found Require(const Piece& model, const std::string& name) {
  if (const auto found = Search(model, name)) return *found;
  throw std::invalid_argument(model.name + " has no piece named " + name);
}

// The pieces that shade one another, each with its place among them.
using Company = std::vector<std::pair<Piece*, Mat4>>;

void Gather(Piece& piece, const Mat4& placement, Company& company, std::vector<Piece*>& loners) {
  company.emplace_back(&piece, placement);
  for (Piece& child : piece.children) {
    // The loner's own children are not visited here; they are gathered when the loner is shaded as
    // a root.
    if (child.apart || child.hidden) {
      loners.push_back(&child);
    } else {
      Gather(child, placement * child.Placement(), company, loners);
    }
  }
}

}  // namespace

Piece& Piece::Add(const Shape& more) {
  shape += more;
  return *this;
}

Piece& Piece::Child(std::string childName, Vec3 at, Vec3 degrees) {
  return Attach(Piece(std::move(childName)), at, degrees);
}

Piece& Piece::Attach(Piece child, Vec3 at, Vec3 degrees) {
  // Adds to what the child already has. Angles are summed axis by axis, which is not the same as
  // one turn after another.
  child.position += at;
  child.turn += degrees;
  // The children are a list, so this reference stays valid when more are added.
  return children.emplace_back(std::move(child));
}

Piece& Piece::Hinge(std::string childName, Vec3 pivot, const Shape& standing) {
  // The two shifts cancel: with the pivot at y = 0.3, a point at 0.35 is stored at 0.05 and still
  // stands at 0.35.
  return Child(std::move(childName), pivot).Add(standing.At(-pivot));
}

const Piece& Piece::Find(const std::string& wanted) const { return *Require(*this, wanted).piece; }
Piece& Piece::Find(const std::string& wanted) { return const_cast<Piece&>(std::as_const(*this).Find(wanted)); }
Mat4 Piece::PlacementOf(const std::string& wanted) const { return Require(*this, wanted).placement; }

Shape Piece::Flattened() const {
  Shape all = shape;
  for (const Piece& child : children) {
    if (!child.hidden) all += child.Flattened().Transformed(child.Placement());
  }
  return all;
}

void Shade(Piece& model, const Shading& shading) {
  if (shading.reach < 0) return;
  Company company;
  std::vector<Piece*> loners;
  Gather(model, Mat4(1), company, loners);

  Shape blockers;
  for (const auto& [piece, placement] : company) blockers += piece->shape.Transformed(placement);
  if (!blockers.triangles.empty()) {
    const float size = glm::length(blockers.Extent().Size());
    // Shade grows more slowly than the model: a size of 1 gives 0.11 and a size of 2 about 0.18.
    // The size is taken before the floor joins the blockers, which would swamp it.
    const float reach = shading.reach > 0 ? shading.reach : 0.11f * std::pow(size, 0.7f);
    if (shading.onGround) blockers += Floor(Vec2(4 * size), Vec2(1), 4 * size);
    const RayCaster caster(std::move(blockers) + shading.surroundings);
    for (const auto& [piece, placement] : company) Occlude(piece->shape, placement, caster, reach);
  }
  // Ground and surroundings are not passed on, and a reach of 0 is picked anew from the loner's
  // own size.
  for (Piece* loner : loners) Shade(*loner, {.reach = shading.reach});
}

}  // namespace bawl::art
