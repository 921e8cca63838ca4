/*
 * Joins, paints, cuts, bends, thins and places shapes made of indexed triangles. Only += and
 * AddTriangle change a shape in place; the other operations return a new one. Triangles name their
 * vertices and finishes by number, so each step that merges or drops either must renumber them,
 * and cuts end by shedding vertices that no triangle uses. A triangle's corner order must agree
 * with its normals, so whatever mirrors or flips a shape changes both.
 */
#include "art/kit/shape.h"

#include <meshoptimizer.h>

#include <map>

namespace bawl::art {
namespace {

constexpr uint32_t kUnused = ~0u;

Shape WithoutLooseVertices(Shape shape) {
  std::vector<uint32_t> newIndex(shape.vertices.size(), kUnused);
  std::vector<Shape::Vertex> used;
  for (Shape::Triangle& triangle : shape.triangles) {
    for (uint32_t& corner : triangle.corners) {
      // Vertices are numbered in order of first use: if the first triangle has corners 7, 2 and 9,
      // they become 0, 1 and 2.
      if (newIndex[corner] == kUnused) {
        newIndex[corner] = static_cast<uint32_t>(used.size());
        used.push_back(shape.vertices[corner]);
      }
      corner = newIndex[corner];
    }
  }
  shape.vertices = std::move(used);
  return shape;
}

// The vertex where the edge from a point outside the region to one inside crosses its surface.
Shape::Vertex Crossing(Shape::Vertex outside, const Shape::Vertex& inside, const Clay& region) {
  // The region is negative inside. `low` stays on the outside and `high` on the inside, and 12
  // halvings narrow the gap to 1/4096 of the edge.
  float low = 0, high = 1;
  for (int halving = 0; halving < 12; ++halving) {
    const float middle = (low + high) / 2;
    (region(glm::mix(outside.position, inside.position, middle)) < 0 ? high : low) = middle;
  }
  const float share = (low + high) / 2;
  // What is not mixed here keeps the outside vertex's value.
  outside.position = glm::mix(outside.position, inside.position, share);
  outside.normal = glm::normalize(glm::mix(outside.normal, inside.normal, share));
  outside.uv = glm::mix(outside.uv, inside.uv, share);
  outside.color = glm::mix(outside.color, inside.color, share);
  outside.jointBlend = glm::mix(outside.jointBlend, inside.jointBlend, share);
  return outside;
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
  if (other.triangles.empty()) return *this;
  // A shape without finishes counts as satin. That has to be written down as finish 0 before
  // others join, or the triangles already here would take on the first newcomer.
  if (finishes.empty() && !triangles.empty() && !other.finishes.empty()) finishes.push_back(Satin());

  std::vector<uint32_t> finishIndex;
  if (finishes.empty() && other.finishes.empty()) {
    finishIndex.push_back(0);
  } else {
    for (const Finish& finish : other.finishes.empty() ? std::vector{Satin()} : other.finishes) {
      // Finishes are matched by name alone, and the one already here wins. Adding finishes A and B
      // to a shape that has only B maps them to 1 and 0.
      const auto known = std::ranges::find(finishes, finish.name, &Finish::name);
      finishIndex.push_back(static_cast<uint32_t>(known - finishes.begin()));
      if (known == finishes.end()) finishes.push_back(finish);
    }
  }

  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const auto& [corners, finish] : other.triangles) {
    triangles.push_back({{corners[0] + base, corners[1] + base, corners[2] + base}, finishIndex[finish]});
  }
  return *this;
}

Shape Shape::Each(const std::function<void(Vertex&)>& change) const {
  Shape changed = *this;
  std::ranges::for_each(changed.vertices, change);
  return changed;
}

Shape Shape::EachWhere(const Clay& region, const std::function<void(Vertex&)>& change) const {
  // Cuts the shape along the region's surface and changes only the inner part. Both parts keep
  // their own vertices on the cut, so a change such as paint ends in a sharp line.
  return Without(region) + Without(region.Outside()).Each(change);
}

Shape Shape::Keeping(const std::function<bool(const Triangle&)>& wanted) const {
  Shape kept = *this;
  std::erase_if(kept.triangles, std::not_fn(wanted));
  return WithoutLooseVertices(std::move(kept));
}

Shape Shape::Paint(Hex color) const {
  return Each([rgb = Vec3(Rgb(color))](Vertex& vertex) { vertex.color = rgb; });
}

Shape Shape::PaintWhere(const Clay& region, Hex color) const {
  return EachWhere(region, [rgb = Vec3(Rgb(color))](Vertex& vertex) { vertex.color = rgb; });
}

Shape Shape::Fade(Hex bottom, Hex top) const {
  return Each([&, extent = Extent()](Vertex& vertex) {
    // A flat shape has no height to divide by; the floor on the divisor gives it the bottom colour
    // throughout.
    const float height = (vertex.position.y - extent.min.y) / std::max(extent.Size().y, 1e-6f);
    vertex.color = glm::mix(Rgb(bottom), Rgb(top), height);
  });
}

Shape Shape::With(const Finish& finish) const {
  Shape changed = *this;
  changed.finishes = {finish};
  for (Triangle& triangle : changed.triangles) triangle.finish = 0;
  return changed;
}

Shape Shape::Without(const Clay& region) const {
  std::vector<bool> inside;
  // Only corners are tested, so a region that pokes through the middle of a triangle leaves it
  // whole. A corner exactly on the surface is kept.
  for (const Vertex& vertex : vertices) inside.push_back(region(vertex.position) < 0);

  Shape rest;
  rest.vertices = vertices;
  rest.finishes = finishes;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
  const auto crossing = [&](uint32_t kept, uint32_t lost) {
    // Keyed by the edge, outside end first, so that two triangles sharing an edge also share the
    // new vertex and no crack opens between them.
    const auto [entry, isNew] = crossings.try_emplace({kept, lost}, static_cast<uint32_t>(rest.vertices.size()));
    if (isNew) rest.vertices.push_back(Crossing(vertices[kept], vertices[lost], region));
    return entry->second;
  };
  std::vector<uint32_t> polygon;
  for (const Triangle& triangle : triangles) {
    polygon.clear();
    for (size_t i = 0; i < 3; ++i) {
      // Walks the edges in order, which keeps the way the triangle faces. With one corner inside,
      // the two others and two crossings make a four-sided polygon, hence two triangles; with two
      // inside, one triangle is left; with three, none.
      const uint32_t from = triangle.corners[i], to = triangle.corners[(i + 1) % 3];
      if (!inside[from]) polygon.push_back(from);
      if (inside[from] != inside[to]) polygon.push_back(inside[to] ? crossing(from, to) : crossing(to, from));
    }
    for (size_t i = 2; i < polygon.size(); ++i) {
      rest.triangles.push_back({{polygon[0], polygon[i - 1], polygon[i]}, triangle.finish});
    }
  }
  return WithoutLooseVertices(std::move(rest));
}

Shape Shape::Around(int count) const {
  Shape all;
  for (int i = 0; i < count; ++i) all += Turn(0, 360.0f * i / count, 0);
  return all;
}

Shape Shape::Row(int count, Vec3 step) const {
  Shape all;
  // Centres the row on where the shape stands: 4 copies go to -1.5, -0.5, 0.5 and 1.5 steps, 3
  // copies to -1, 0 and 1.
  for (int i = 0; i < count; ++i) all += At(step * (i - (count - 1) / 2.0f));
  return all;
}

Shape Shape::InsideOut() const {
  Shape flipped = Each([](Vertex& vertex) { vertex.normal = -vertex.normal; });
  for (Triangle& triangle : flipped.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
  return flipped;
}

Shape Shape::Warp(const std::function<Vec3(Vec3)>& move) const {
  // Finds the new normal by moving points just beside the vertex along two directions in its
  // surface and crossing the results. `move` runs five times for each vertex, so it must answer
  // the same each time.
  return Each([&, step = glm::length(Extent().Size()) * 2e-3f](Vertex& vertex) {
    // Up is no use as a helper when the normal is nearly vertical, as their cross product would
    // shrink to nothing.
    const Vec3 across = glm::normalize(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
    const auto slope = [&](Vec3 way) {
      return move(vertex.position + way * step) - move(vertex.position - way * step);
    };
    const Vec3 normal = glm::cross(slope(across), slope(glm::cross(vertex.normal, across)));
    // Where the warp squeezes the surface to a line or point there is no slope to cross, and the
    // old normal stays.
    if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
    vertex.position = move(vertex.position);
  });
}

Shape Shape::Projected(Vec3 across, Vec3 up, Vec2 offset) const {
  return Each([&](Vertex& v) { v.uv = Vec2(glm::dot(v.position, across), glm::dot(v.position, up)) + offset; });
}

Shape Shape::Simplified(int triangleCount) const {
  if (std::ssize(triangles) <= triangleCount) return *this;
  constexpr float kLargestError = 0.05f;  // Of the shape's size.
  // Each finish is thinned by the same share: for 300 triangles out of 1000, a finish with 200
  // aims at 60. The error limit can stop it earlier, so more than `triangleCount` may remain.
  const double share = static_cast<double>(triangleCount) / triangles.size();
  Shape simple = *this;
  simple.triangles.clear();
  // A shape without finishes still has triangles under number 0, hence at least one round.
  for (uint32_t finish = 0; finish < std::max<size_t>(finishes.size(), 1); ++finish) {
    std::vector<uint32_t> indices;
    for (const Triangle& triangle : triangles) {
      if (triangle.finish == finish) indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                    vertices.size(), sizeof(Vertex), static_cast<size_t>(indices.size() * share),
                                    kLargestError, 0, nullptr));
    for (size_t i = 0; i < indices.size(); i += 3) {
      simple.triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}, finish});
    }
  }
  return WithoutLooseVertices(std::move(simple));
}

Shape Shape::Transformed(const Mat4& matrix) const {
  Shape moved = *this;
  // Keeps normals square to the surface under uneven scaling: stretching x by 2 turns the normal
  // (0.71, 0.71, 0) into (0.45, 0.89, 0). The matrix must have an inverse.
  const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
  for (Vertex& vertex : moved.vertices) {
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  }
  // A mirroring matrix reverses the order of the corners as seen from outside, so swapping two
  // restores it.
  if (glm::determinant(Mat3(matrix)) < 0) {
    for (Triangle& triangle : moved.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
  }
  return moved;
}

Bounds Shape::Extent() const {
  Bounds extent;
  for (const Vertex& vertex : vertices) extent.Include(vertex.position);
  return extent;
}

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 first = vertices[b].position - vertices[a].position, second = vertices[c].position - vertices[a].position;
  const Vec3 facing = glm::cross(first, second);
  // Drops triangles with next to no area, such as those with two corners in one spot. Measuring
  // against the longer edge squared makes the test independent of the shape's scale.
  if (glm::length(facing) <= 1e-5f * std::max(glm::dot(first, first), glm::dot(second, second))) return;
  // Callers may give the corners in either order, but the vertices must have their normals by now.
  if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  triangles.push_back({{a, b, c}});
}

}  // namespace bawl::art
