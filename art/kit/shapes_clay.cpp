/*
 * Turns clay, a signed distance that is negative inside, into triangles in two ways. One halves
 * its way along rays from the clay's middle to the surface, which gives a tidy grid. The other
 * measures the clay on a lattice, puts a vertex in each cell the surface crosses, joins these into
 * quads, reduces the mesh and only then measures its normals.
 */
#include <cmath>
#include <stdexcept>

#include "art/kit/grid.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

using Cell = glm::ivec3;

// Clay measured at the corners of a lattice, and meshed with one vertex in each cell that the surface passes through.
class Lattice {
 public:
  // Overhangs the bounds by at least 2.5 cells all round: a span of 10.4 cells gives 17 corners,
  // the last at 16 - 2.5 = 13.5. Mesh needs this rim, as it makes no quads on the outermost edges.
  Lattice(const Clay& form, float cell)
      : form_(form),
        cell_(cell),
        origin_(form.bounds().min - 2.5f * cell),
        size_(Cell(form.bounds().Size() / cell) + 7) {
    distances_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z);
    // Most of the lattice is far from the surface, where one measurement serves a whole block.
    constexpr int kBlock = 4;
    ForEach(Cell(0), (size_ + kBlock - 1) / kBlock, [&](Cell block) {
      const float atCenter = form(Position(Vec3(block * kBlock) + 1.5f));
      // A block's corners lie within 1.5 * sqrt(3) = 2.6 cells of the point measured, so at 5.5
      // neither they nor their neighbours can be across the surface, unless the clay greatly
      // overstates its distances.
      const bool distant = std::abs(atCenter) > 5.5f * cell;
      ForEach(block * kBlock, glm::min((block + 1) * kBlock, size_),
              [&](Cell corner) { distances_[Index(corner)] = distant ? atCenter : form(Position(corner)); });
    });
  }

  Shape Mesh() const {
    Shape shape;
    std::vector<uint32_t> vertexOf(distances_.size());
    ForEach(Cell(0), size_ - 1, [&](Cell cell) {
      // Cells without a crossing also get a number, but it is not read: quads join only the cells
      // around a crossing edge, which all have a vertex.
      vertexOf[Index(cell)] = static_cast<uint32_t>(shape.vertices.size());
      AddVertex(shape, cell);
    });
    // Every lattice edge that crosses the surface is ringed by four cells, whose vertices make a quad.
    ForEach(Cell(1), size_ - 1, [&](Cell corner) {
      for (int axis = 0; axis < 3; ++axis) {
        const bool inside = distances_[Index(corner)] < 0;
        if (inside == (distances_[Index(corner + Step(axis))] < 0)) continue;
        // Swapping u and v by which end is solid keeps the corners clockwise seen from outside.
        const Cell u = Step((axis + (inside ? 1 : 2)) % 3), v = Step((axis + (inside ? 2 : 1)) % 3);
        const auto at = [&](Cell back) { return vertexOf[Index(corner - back)]; };
        shape.triangles.push_back({{at(Cell(0)), at(u), at(u + v)}});
        shape.triangles.push_back({{at(Cell(0)), at(u + v), at(v)}});
      }
    });
    return shape;
  }

 private:
  template <typename Visit>
  static void ForEach(Cell from, Cell to, Visit visit) {
    for (int z = from.z; z < to.z; ++z) {
      for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) visit(Cell(x, y, z));
      }
    }
  }
  static Cell Step(int axis) { return {axis == 0, axis == 1, axis == 2}; }
  size_t Index(Cell cell) const { return (static_cast<size_t>(cell.z) * size_.y + cell.y) * size_.x + cell.x; }
  Vec3 Position(Vec3 cell) const { return origin_ + cell * cell_; }

  void AddVertex(Shape& shape, Cell cell) const {
    Vec3 sum(0);
    float crossings = 0;
    ForEach(Cell(0), Cell(2), [&](Cell corner) {
      for (int axis = 0; axis < 3; ++axis) {
        if (corner[axis] == 1) continue;
        const float from = distances_[Index(cell + corner)], to = distances_[Index(cell + corner + Step(axis))];
        if ((from < 0) == (to < 0)) continue;
        // With -1 at one end and 3 at the other, the crossing is -1 / (-1 - 3) = 0.25 along.
        sum += Vec3(corner) + Vec3(Step(axis)) * (from / (from - to));
        ++crossings;
      }
    });
    if (crossings == 0) return;
    Vec3 point = Position(Vec3(cell) + sum / crossings);
    // The mean of the crossings can lie off a curved surface, so it is moved by the distance
    // measured there, at most half a cell.
    point -= form_.Normal(point, cell_ / 5) * std::clamp(form_(point), -cell_ / 2, cell_ / 2);
    shape.vertices.push_back({.position = point});
  }

  // Borrowed, so the clay must outlive the lattice.
  const Clay& form_;
  float cell_;
  Vec3 origin_;
  Cell size_;
  std::vector<float> distances_;
};

}  // namespace

Shape Wrap(const Clay& form, int rings) {
  const Vec3 middle = form.bounds().Center(), size = form.bounds().Size();
  if (form(middle) >= 0) throw std::invalid_argument("Wrap needs clay that is solid in its middle; use Sculpt");
  rings = Detail::Scaled(rings, 5);
  const int sides = 2 * (rings - rings / 5);
  return Grid(sides, rings, [&](int column, int row) {
    const Vec2 round = Clock(180 - 180 * Share(row, rings));
    const Vec3 reach = size * (Compass(180 - 360 * Share(column % sides, sides)) * round.x + kUp * round.y);
    // The far end needs no measuring: `size` is twice the half-extents, so even a corner of the
    // bounds lies at 0.87 of the reach. `inside` stays in solid clay, and 18 halvings end within
    // 1/262144 of the reach.
    float inside = 0, outside = 1;
    for (int halving = 0; halving < 18; ++halving) {
      const float between = (inside + outside) / 2;
      (form(middle + reach * between) < 0 ? inside : outside) = between;
    }
    const Vec3 point = middle + reach * inside;
    return Shape::Vertex{.position = point,
                         .normal = form.Normal(point, glm::length(size) / 200),
                         .uv = {Share(column, sides), Share(row, rings)}};
  });
}

Shape Sculpt(const Clay& form, int triangleCount, float cell) {
  const Vec3 size = form.bounds().Size();
  if (cell <= 0) cell = std::max({size.x, size.y, size.z}) / 48;
  const int budget = Detail::Scaled(Detail::Scaled(triangleCount, 1), 24);
  return Lattice(form, cell).Mesh().Simplified(budget).Each([&](Shape::Vertex& vertex) {
    vertex.normal = form.Normal(vertex.position, cell * 0.6f);
  });
}

}  // namespace bawl::art
