/*
 * Builds boxes, sheets and shapes cut or blown up from an outline. Most are laid out as a grid of
 * columns and rows, whose callback works out each vertex's position, normal and texture
 * coordinates. Outlines are first made to run anticlockwise without repeats, because the outward
 * directions, the corner clipping and the centre of area rely on it. The named shapes at the end
 * feed outlines to the cushion maker, except the cloud, which is wrapped around clay.
 */
#include <cmath>
#include <numeric>

#include "art/kit/grid.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

constexpr int kMostDivisions = 48;

// The cap keeps a huge sheet affordable: a length of 30 at a step of 0.2 asks for 150 divisions
// and gets at most 48.
int Divisions(float length, float step) { return std::min(Detail::Scaled(length / step, 1), kMostDivisions); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The outline running anticlockwise, with no point repeated.
Outline Tidied(Outline outline) {
  // Repeats have to go because an edge without length has no direction to normalise. The outline
  // must hold at least one point.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.front() == outline.back()) outline.pop_back();
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

Vec2 CenterOfArea(const Outline& outline) {
  Vec2 sum(0);
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    sum += (from + to) * Cross(from, to);
    area += Cross(from, to);
  }
  // `area` is twice the true area, hence 3 and not 6. For the unit square the sum is (3, 3) and
  // `area` is 2, which gives (0.5, 0.5). An outline without area has no answer.
  return sum / (3 * area);
}

// The outward direction at a corner, halfway between those of its two edges.
Vec2 Outward(const Outline& outline, size_t corner) {
  const size_t count = outline.size();
  const Vec2 along = glm::normalize(outline[corner] - outline[(corner + count - 1) % count]) +
                     glm::normalize(outline[(corner + 1) % count] - outline[corner]);
  // A quarter turn clockwise points outwards only on an anticlockwise outline. At corner (1, 0) of
  // the unit square, `along` is (1, 1) and the result points along (1, -1).
  return glm::normalize(Vec2(along.y, -along.x));
}

// Fills an anticlockwise outline by clipping off one corner after another.
Shape Fill(const Outline& outline, float z) {
  Shape face;
  for (Vec2 point : outline) face.vertices.push_back({.position = {point, z}, .normal = kForward});
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  while (left.size() > 2) {
    const auto corner = [&](size_t i) { return left[i % left.size()]; };
    size_t best = 0;
    float shortestCut = kInfinity;
    for (size_t i = 0; i < left.size(); ++i) {
      const Vec2 a = outline[corner(i)], b = outline[corner(i + 1)], c = outline[corner(i + 2)];
      // Skips corners that are straight or bend inwards, and cuts no shorter than the best so far.
      // Taking the shortest cut first tends to avoid long slivers.
      if (Cross(b - a, c - b) <= 0 || glm::distance(a, c) >= shortestCut) continue;
      const auto covered = [&](uint32_t other) {
        const Vec2 p = outline[other];
        // Points on the triangle's border count as covered, so a cut does not run through another
        // corner. Points in the same place as one of its own corners do not.
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
      };
      if (std::ranges::any_of(left, covered)) continue;
      best = i;
      shortestCut = glm::distance(a, c);
    }
    // If no corner qualified, `best` is still 0 and that corner is clipped anyway, so each pass
    // removes one and the loop ends.
    face.AddTriangle(corner(best), corner(best + 1), corner(best + 2));
    left.erase(left.begin() + (best + 1) % left.size());
  }
  return face;
}

}  // namespace

Shape Box(Vec3 size, float rounding, float step) {
  const Vec3 half = size / 2.0f;
  const float thinnest = std::min({half.x, half.y, half.z});
  // A unit cube gets min(0.3, 0.104) = 0.104. A rounding that is given stops at the thinnest half,
  // so that `core` cannot turn negative.
  rounding = rounding < 0 ? std::min(thinnest * 0.6f, glm::length(half) * 0.12f) : std::min(rounding, thinnest);
  const int cornerSteps = rounding > 0 ? Detail::Scaled(rounding > 0.035f ? 2 : 1, 1) : 0;
  const Vec3 core = half - rounding;

  std::array<std::vector<float>, 3> cuts;
  for (int axis = 0; axis < 3; ++axis) {
    // The tangent spaces the cuts at equal angles around the rounded edge: with two steps they lie
    // at 0.414 and 1 times the rounding beyond the core, for normals at 22.5 and 45 degrees.
    const auto corner = [&](int i) { return core[axis] + rounding * std::tan(kPi / 4 * Share(i, cornerSteps)); };
    const int divisions = Divisions(2 * core[axis], step);
    for (int i = cornerSteps; i > 0; --i) cuts[axis].push_back(-corner(i));
    for (int i = 0; i <= divisions; ++i) cuts[axis].push_back(core[axis] * (2 * Share(i, divisions) - 1));
    for (int i = 1; i <= cornerSteps; ++i) cuts[axis].push_back(corner(i));
  }

  Shape box;
  for (int axis = 0; axis < 3; ++axis) {
    const int across = axis == 0 ? 2 : 0, up = axis == 1 ? 2 : 1;
    for (float side : {-1.0f, 1.0f}) {
      // A face takes the cuts of its two other axes, so neighbouring faces meet at the same points
      // along their shared edge.
      box += Grid(std::ssize(cuts[across]) - 1, std::ssize(cuts[up]) - 1, [&](int column, int row) {
        Vec3 point(0), normal(0);
        point[axis] = side * half[axis];
        point[across] = cuts[across][column];
        point[up] = cuts[up][row];
        normal[axis] = side;
        // The nearest point of the inner core is the centre of the rounding. Pushing out from it
        // by `rounding` leaves flat parts flat and bends the rest. Without rounding the difference
        // is zero, so the face's own normal is kept.
        const Vec3 onCore = glm::clamp(point, -core, core);
        if (rounding > 0) normal = glm::normalize(point - onCore);
        return Shape::Vertex{.position = onCore + normal * rounding,
                             .normal = normal,
                             .uv = Vec2(point[across] / size[across], point[up] / size[up]) + 0.5f};
      });
    }
  }
  return box;
}

Shape Plane(Vec2 size, Vec2 repeats, float step) {
  return Surface(Divisions(size.x, step), Divisions(size.y, step),
                 [&](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * size, 0); })
      .Each([&](Shape::Vertex& vertex) { vertex.uv *= repeats; });
}

Shape Floor(Vec2 size, Vec2 repeats, float step) { return Plane(size, repeats, step).Turn(90, 0, 0); }

Shape Disc(float radius, float step) {
  const int rings = Divisions(radius, step);
  Outline profile;
  // Runs from the rim inwards, which makes Lathe's outward side face up.
  for (int i = rings; i >= 0; --i) profile.emplace_back(radius * Share(i, rings), 0);
  return Lathe(profile, 0, Detail::Sides(radius) * 5 / 4)
      .Projected(kRight / (2 * radius), kForward / (2 * radius), Vec2(0.5f));
}

Shape Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
  static constexpr float kNudge = 2e-3f;
  return Grid(columns, rows, [&](int column, int row) {
    const Vec2 uv(Share(column, columns), Share(row, rows));
    // Measured a little inside the edge, where a surface that closes to a point still has a direction.
    const Vec2 at = glm::clamp(uv, 2 * kNudge, 1 - 2 * kNudge);
    // The order of the cross product decides the facing: v before u gives -z for a sheet with u
    // along x and v along y.
    const Vec3 normal = glm::cross(point(at.x, at.y + kNudge) - point(at.x, at.y - kNudge),
                                   point(at.x + kNudge, at.y) - point(at.x - kNudge, at.y));
    return Shape::Vertex{
        .position = point(uv.x, uv.y), .normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp, .uv = uv};
  });
}

Shape Slab(const Outline& outline, float thickness, float bevel) {
  constexpr float kCreaseCosine = 0.6f;
  const Outline edge = Tidied(outline);
  Bounds extent;
  for (Vec2 point : edge) extent.Include(Vec3(point, 0));
  if (bevel < 0) bevel = std::min(thickness * 0.35f, std::min(extent.Size().x, extent.Size().y) * 0.06f);
  bevel = std::min(bevel, thickness / 2);

  // The rim is swept along posts: one at each gentle corner, two at each sharp one.
  struct Post {
    Vec2 position, inset, normal;
  };
  std::vector<Post> posts;
  Outline inner;
  for (size_t i = 0; i < edge.size(); ++i) {
    const Vec2 out = Outward(edge, i), along = glm::normalize(edge[(i + 1) % edge.size()] - edge[i]);
    // `out` lies halfway between the two edges' normals, so mirroring one in it gives the other.
    const Vec2 after(along.y, -along.x), before = glm::reflect(-after, out);
    // Moves both edges in by `bevel`: at a right angle the dot product is 0.707, so the corner
    // moves 1.41 bevels. The floor of 0.5 limits this to 2 bevels at sharp points.
    const Vec2 inset = out * (-bevel / std::max(glm::dot(out, after), 0.5f));
    const bool sharp = glm::dot(before, after) < kCreaseCosine;
    // Two posts in one place with different normals keep a crease in the shading, here where the
    // outline turns by more than about 53 degrees.
    if (sharp) posts.push_back({edge[i], inset, before});
    posts.push_back({edge[i], inset, sharp ? after : out});
    inner.push_back(edge[i] + inset);
  }

  const int steps = Detail::Scaled(bevel > 0.02f ? 2 : 1, 1);
  // The rows are `steps` for the back bevel, one for the straight wall and `steps` for the front
  // bevel. The first and last rows land on `inner`, where the flat faces begin.
  const Shape rim = Grid(std::ssize(posts), 2 * steps + 1, [&](int column, int row) {
    const Post& post = posts[column % posts.size()];
    const float side = row <= steps ? -1 : 1;
    const Vec2 round = Clock(90 * Share(row <= steps ? steps - row : row - steps - 1, steps));
    return Shape::Vertex{
        .position = {post.position + post.inset * (1 - round.y), side * (thickness / 2 - bevel * (1 - round.x))},
        .normal = {post.normal * round.y, side * round.x}};
  });
  const Shape face = Fill(inner, thickness / 2);
  const Vec2 size = extent.Size();
  return (rim + face + face.Scale(1, 1, -1)).Projected(kRight / size.x, kUp / size.y, -Vec2(extent.min) / size);
}

Shape Puff(const Outline& outline, float thickness) {
  const Outline edge = Tidied(outline);
  const Vec2 middle = CenterOfArea(edge);
  float reach = 0;
  for (Vec2 point : edge) reach = std::max(reach, glm::distance(point, middle));

  // An even number puts the middle row exactly on the outline, at 90 degrees.
  const int rows = 2 * Detail::Scaled(reach > 0.06f ? 3 : 2, 2);
  return Grid(std::ssize(edge), rows, [&](int column, int row) {
    const size_t corner = column % edge.size();
    const Vec2 round = Clock(180 * Share(row, rows)), spoke = edge[corner] - middle;
    // Towards the middle the normals forget the outline's corners, which would show as creases.
    const Vec2 out = glm::mix(glm::normalize(spoke), Outward(edge, corner), round.x * round.x);
    return Shape::Vertex{.position = {middle + spoke * round.x, round.y * thickness / 2},
                         .normal = glm::normalize(Vec3(out * round.x * thickness * 0.8f, round.y * reach))};
  });
}

Shape Star(float radius) { return Puff(StarOutline(radius), radius * 0.7f); }
Shape Heart(float radius) { return Puff(HeartOutline(radius), radius * 0.8f); }
Shape Leaf(float length, float width) { return Puff(LeafOutline(length, width), width * 0.3f); }

Shape Flower(float radius, Hex petals, Hex middle, int count) {
  // At radius 1 the petals swell to 0.2 on either side, so the ball of 0.34 stands out from both
  // faces.
  return Puff(FlowerOutline(radius, count), radius * 0.4f).Paint(petals) + Ball(radius * 0.34f).Paint(middle);
}

Shape Cloud(float radius) {
  const Clay puffs = clay::Egg({0, .18f, 0}, {.55f, .55f, .36f})
                         .Blend(clay::Egg({.62f, -.08f, 0}, {.4f, .36f, .29f}).Paired(), .05f)
                         .Blend(clay::Egg({0, -.2f, 0}, {.7f, .25f, .28f}), .08f);
  // Wrap gathers its grid into a point at the top and bottom. Lying the cloud on its side for this
  // puts those points at its left and right ends. The clay is made at unit size, so the ring count
  // has to look at `radius` itself.
  return Wrap(puffs.Turn(0, 0, 90), radius > 0.12f ? 18 : 11).Turn(0, 0, -90).Scale(radius);
}

Shape Bow(float radius) {
  Outline loop = Rounded({{0, .1f}, {.75f, .8f}, {1.1f, .45f}, {1.1f, -.45f}, {.75f, -.8f}, {0, -.1f}}, 1);
  for (Vec2& point : loop) point *= radius;
  // The loop's narrow end lies at x = 0, where the mirrored loop meets it, and the ball covers the
  // join.
  return Puff(loop, radius * 0.55f).Paired() + Ball(radius * 0.32f);
}

}  // namespace bawl::art
