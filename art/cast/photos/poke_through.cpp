// Finds where one part of a dressed doll passes through another as she moves, and lists it in
// sheets/poke_through.txt.
//
// Every costume is tried on its doll, and everything else over two costumes, one with legs and one with a skirt, in
// several moments of every clip of both animators. A part is a joint's share of a mesh, or a whole mesh that does not
// bend. Each corner is followed against the surface of the nearest other part in the doll's first pose: seen from that
// part, which keeps still, the corner moves from where it was to where the moment puts it, and if that path crosses the
// part's surface the corner has gone through it. A corner that slides out from under a hem goes round the edge, not
// through; one that lay inside a closed part at the start was already hidden in it, and is not followed.

#include <fmt/format.h>

#include <set>
#include <unordered_map>

#include "art/cast/doll/controllers.h"
#include "art/cast/doll/wardrobe.h"
#include "art/cast/photos/sitting.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace bawl::art {
namespace {

// A corner is followed against a surface this near it, and has gone through when it ends this far past.
constexpr float kCoverReach = 0.03f, kPoked = 0.004f;
// Further than this from where it was, seen from its cover, a corner has plainly parted from it.
constexpr float kLongest = 0.05f;
constexpr int kMoments = 6;

struct Corner {
  Vec3 at;
  int part;
  bool drawn = true;  // False on a part that the game leaves undrawn.
};

struct Facet {
  std::array<uint32_t, 3> corners;
  int part;
  // Which of its edges, from corner i to i + 1, no other facet shares: the garment's hems and openings.
  std::array<bool, 3> open;
};

// The doll as triangles in the world, posed.
struct Posed {
  std::vector<Corner> corners;
  std::vector<Facet> facets;
  std::vector<std::string> parts;
  // For each part: its renderer among those of the doll, and its joint (-1 for a mesh that does not bend).
  std::vector<std::pair<size_t, int>> owners;
  // How each part stands now, from its mesh to the world.
  std::vector<Mat4> placements;
  // Whether it is a closed surface, with no open edge.
  std::vector<bool> closed;
};

std::string PartName(const MeshRenderer& renderer, int joint) {
  const std::string& mesh = renderer.mesh()->name();
  return renderer.mesh()->joints().empty() ? mesh : mesh + "/" + renderer.mesh()->joints()[joint].name;
}

// The shape of the doll's surfaces, the same in every pose.
Posed Layout(Node& doll) {
  Posed posed;
  std::map<std::string, int> partIds;
  size_t owner = 0;
  for (MeshRenderer* renderer : doll.GetAllBelow<MeshRenderer>()) {
    if (!renderer->node().IsActiveInTree() || !renderer->mesh()) continue;
    const Mesh& mesh = *renderer->mesh();
    const auto first = static_cast<uint32_t>(posed.corners.size());
    const auto drawn = [&](size_t section) {
      return section < renderer->sharedMaterials().size() && renderer->sharedMaterials()[section];
    };
    for (const Vertex& vertex : mesh.vertices()) {
      const std::string name = PartName(*renderer, vertex.joints.x);
      const auto [found, added] = partIds.try_emplace(name, static_cast<int>(partIds.size()));
      if (added) {
        posed.parts.push_back(name);
        posed.owners.emplace_back(owner, mesh.joints().empty() ? -1 : vertex.joints.x);
      }
      posed.corners.push_back({vertex.position, found->second});
    }
    for (size_t section = 0; section < mesh.sections().size(); ++section) {
      if (drawn(section)) continue;
      const Mesh::Section& part = mesh.sections()[section];
      for (uint32_t i = 0; i < part.vertexCount; ++i) posed.corners[first + part.firstVertex + i].drawn = false;
    }
    // Corners at one spot are one, so that the seams of a surface are not taken for its edges.
    std::map<std::tuple<int, int, int>, uint32_t> welded;
    std::vector<uint32_t> weld(mesh.vertices().size());
    for (size_t i = 0; i < weld.size(); ++i) {
      const glm::ivec3 key = glm::round(mesh.vertices()[i].position * 2000.0f);
      weld[i] = welded.try_emplace({key.x, key.y, key.z}, static_cast<uint32_t>(i)).first->second;
    }
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    const auto edge = [&](uint32_t a, uint32_t b) { return std::minmax(weld[a], weld[b]); };
    const auto indices = mesh.indices();
    for (size_t i = 0; i < indices.size(); i += 3) {
      for (int side = 0; side < 3; ++side) ++edges[edge(indices[i + side], indices[i + (side + 1) % 3])];
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
      if (!posed.corners[first + indices[i]].drawn) continue;
      Facet facet{{first + indices[i], first + indices[i + 1], first + indices[i + 2]},
                  posed.corners[first + indices[i]].part};
      for (int side = 0; side < 3; ++side) {
        facet.open[side] = edges[edge(indices[i + side], indices[i + (side + 1) % 3])] == 1;
      }
      posed.facets.push_back(facet);
    }
    ++owner;
  }
  posed.closed.assign(posed.parts.size(), true);
  for (const Facet& facet : posed.facets) {
    if (std::ranges::count(facet.open, true) > 0) posed.closed[facet.part] = false;
  }
  posed.placements.resize(posed.parts.size());
  return posed;
}

// Moves every corner to where the doll's present pose puts it.
void Pose(Node& doll, Posed& posed) {
  size_t next = 0;
  std::vector<MeshDraw> draws;
  for (MeshRenderer* renderer : doll.GetAllBelow<MeshRenderer>()) {
    if (!renderer->node().IsActiveInTree() || !renderer->mesh()) continue;
    const MeshDraw& draw = draws.emplace_back(renderer->Pose());
    for (const Vertex& vertex : renderer->mesh()->vertices()) {
      const float second = vertex.secondJointWeight / 255.0f;
      const Vec3 at = draw.joints.empty()
                          ? TransformPoint(draw.objectToWorld, vertex.position)
                          : glm::mix(TransformPoint(draw.joints[vertex.joints.x], vertex.position),
                                     TransformPoint(draw.joints[vertex.joints.y], vertex.position), second);
      posed.corners[next++].at = at;
    }
  }
  for (size_t part = 0; part < posed.parts.size(); ++part) {
    const auto [owner, joint] = posed.owners[part];
    posed.placements[part] = joint < 0 ? draws[owner].objectToWorld : draws[owner].joints[joint];
  }
}

// The facets in cells of the cover's reach, to find those near a point quickly.
class Grid {
 public:
  explicit Grid(const Posed& posed) : posed_(posed) {
    for (size_t i = 0; i < posed.facets.size(); ++i) {
      Bounds box;
      for (uint32_t corner : posed.facets[i].corners) box.Include(posed.corners[corner].at);
      const glm::ivec3 low = CellOf(box.min), high = CellOf(box.max);
      for (int x = low.x; x <= high.x; ++x)
        for (int y = low.y; y <= high.y; ++y)
          for (int z = low.z; z <= high.z; ++z) cells_[Key({x, y, z})].push_back(static_cast<uint32_t>(i));
    }
  }

  // How far out of the surface of `part` (or of any part but `besides`) the point stands, and whether the nearest
  // spot of it lies on one of its open edges.
  struct Nearest {
    int part = -1;
    float height = 0, distance = kCoverReach;
    bool atEdge = false;
  };
  // How often the way from one point to another crosses the surface of `part`, and how far it goes on after the
  // last crossing.
  std::pair<int, float> Crossings(Vec3 from, Vec3 to, int part) const {
    std::set<uint32_t> tried;
    int count = 0;
    float beyond = 0;
    const glm::ivec3 low = CellOf(glm::min(from, to)), high = CellOf(glm::max(from, to));
    for (int x = low.x; x <= high.x; ++x) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int z = low.z; z <= high.z; ++z) {
          const auto found = cells_.find(Key({x, y, z}));
          if (found == cells_.end()) continue;
          for (uint32_t index : found->second) {
            const Facet& facet = posed_.facets[index];
            if (facet.part != part || !tried.insert(index).second) continue;
            const float along = Hit(from, to, facet);
            if (along < 0) continue;
            ++count, beyond = std::max(beyond, (1 - along) * glm::distance(from, to));
          }
        }
      }
    }
    return {count, beyond};
  }

  Nearest Find(Vec3 point, int part, int besides) const {
    Nearest nearest;
    const glm::ivec3 cell = CellOf(point);
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) {
        for (int z = -1; z <= 1; ++z) {
          const auto found = cells_.find(Key(cell + glm::ivec3(x, y, z)));
          if (found == cells_.end()) continue;
          for (uint32_t index : found->second) Consider(posed_.facets[index], point, part, besides, nearest);
        }
      }
    }
    return nearest;
  }

 private:
  static glm::ivec3 CellOf(Vec3 point) { return glm::ivec3(glm::floor(point / kCoverReach)); }
  static int64_t Key(glm::ivec3 cell) {
    return (int64_t(cell.x + 1000) * 4000 + (cell.y + 1000)) * 4000 + (cell.z + 1000);
  }

  void Consider(const Facet& facet, Vec3 point, int part, int besides, Nearest& nearest) const {
    if (part >= 0 ? facet.part != part : facet.part == besides) return;
    const Vec3 a = posed_.corners[facet.corners[0]].at, b = posed_.corners[facet.corners[1]].at,
               c = posed_.corners[facet.corners[2]].at;
    const Vec3 facing = glm::cross(b - a, c - a);
    if (glm::length(facing) < 1e-10f) return;
    const auto [spot, edge] = ClosestOnTriangle(point, a, b, c);
    const float distance = glm::distance(point, spot);
    if (distance >= nearest.distance) return;
    nearest = {facet.part, glm::dot(point - spot, glm::normalize(facing)), distance, edge >= 0 && facet.open[edge]};
  }

  // How far along the way from one point to the other it meets the facet, or -1 when it does not.
  float Hit(Vec3 from, Vec3 to, const Facet& facet) const {
    const Vec3 a = posed_.corners[facet.corners[0]].at, b = posed_.corners[facet.corners[1]].at,
               c = posed_.corners[facet.corners[2]].at;
    const Vec3 way = to - from, ab = b - a, ac = c - a, across = glm::cross(way, ac);
    const float determinant = glm::dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return -1;
    const Vec3 fromA = from - a;
    const float u = glm::dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return -1;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(way, up) / determinant;
    if (v < 0 || u + v > 1) return -1;
    const float along = glm::dot(ac, up) / determinant;
    return along >= 0 && along <= 1 ? along : -1;
  }

  // The nearest spot of the triangle, and which edge it lies on (-1 for none).
  static std::pair<Vec3, int> ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return {a, 0};
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return {b, 0};
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return {a + ab * (d1 / (d1 - d3)), 0};
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return {c, 2};
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return {a + ac * (d2 / (d2 - d6)), 2};
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return {b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))), 1};
    const float denominator = 1 / (va + vb + vc);
    return {a + ab * (vb * denominator) + ac * (vc * denominator), -1};
  }

  const Posed& posed_;
  std::unordered_map<int64_t, std::vector<uint32_t>> cells_;
};

struct Finding {
  std::string outfit, clip, through;
  float progress = 0, depth = 0;
  int corners = 0;
};

// Tries one outfit in every moment, and adds what goes through something, the worst moment of each clip.
void Check(Node& doll, const std::string& outfit, std::vector<Finding>& findings) {
  Posed posed = Layout(doll);
  Pose(doll, posed);
  const Posed rest = posed;
  const Grid atRest(rest);
  // The part whose surface each corner is followed against.
  std::vector<int> cover(posed.corners.size(), -1);
  for (size_t i = 0; i < posed.corners.size(); ++i) {
    if (!posed.corners[i].drawn) continue;
    const Grid::Nearest nearest = atRest.Find(posed.corners[i].at, -1, posed.corners[i].part);
    if (nearest.part >= 0 && !(nearest.height < 0 && rest.closed[nearest.part])) cover[i] = nearest.part;
  }
  Animator& animator = doll.Require<Animator>();
  for (const Controller& controller : {GameController(), DresserController()}) {
    animator.SetController(controller.name);
    for (const Controller::Stage& state : controller.states) {
      Finding worst{outfit, controller.name + "/" + state.name};
      for (int moment = 0; moment < kMoments; ++moment) {
        const float progress = (moment + .5f) / kMoments;
        animator.Play(state.name, progress);
        animator.Advance(0);
        Pose(doll, posed);
        Finding found = worst;
        found.progress = progress, found.corners = 0, found.depth = 0;
        std::map<std::string, int> pairs;
        for (size_t i = 0; i < posed.corners.size(); ++i) {
          const int part = cover[i];
          if (part < 0) continue;
          const Mat4& placement = posed.placements[part];
          const Vec3 seen = TransformPoint(rest.placements[part] * glm::inverse(placement), posed.corners[i].at);
          const Vec3 from = rest.corners[i].at;
          if (glm::distance(from, seen) < kPoked || glm::distance(from, seen) > kLongest) continue;
          const auto [crossings, beyond] = atRest.Crossings(from, seen, part);
          if (crossings % 2 == 0 || beyond < kPoked) continue;
          ++found.corners, found.depth = std::max(found.depth, beyond);
          ++pairs[posed.parts[posed.corners[i].part] + " through " + posed.parts[part]];
        }
        if (found.corners <= worst.corners) continue;
        found.through = std::ranges::max_element(pairs, {}, [](const auto& pair) { return pair.second; })->first;
        worst = found;
      }
      if (worst.corners > 0) findings.push_back(worst);
    }
  }
}

// The pictures are of the worst moment of each different pair of parts, so that one fault is shown once.
constexpr size_t kShown = 30;

void CheckAll(Oven& oven, Studio& studio) {
  std::vector<Finding> findings;
  std::map<std::string, Sitter> sitters;
  const auto check = [&](const Sitter& sitter, const std::string& outfit) {
    sitters[outfit] = sitter;
    studio.Shoot({.size = {8, 8}, .supersampling = 1},
                 [&](Node& stage) { Check(Seat(stage, sitter), outfit, findings); });
  };
  for (const Wearable& item : Wearables()) {
    if (item.slot == slot::kCostume) {
      check(Modelling(item, 0), item.name);
    } else {
      for (const char* under : {"CostumeZibbet005", "CostumePimbra001"}) {
        check({under == std::string("CostumePimbra001") ? "Pimbra" : "Tevra", under, {item.name}},
              item.name + " over " + under);
      }
    }
  }
  std::ranges::sort(findings, std::greater{}, &Finding::corners);
  std::vector<Finding> distinct;
  for (const Finding& finding : findings) {
    if (std::ranges::count(distinct, finding.through, &Finding::through) == 0) distinct.push_back(finding);
  }
  std::string report =
      fmt::format("{} outfits and clips have corners that go through another part; the worst of each pair of parts:\n",
                  findings.size());
  std::vector<Image> pictures;
  for (const Finding& finding : distinct) {
    report += fmt::format("{:>5} {:5.1f} mm  {:<44} {:<36} at {:.2f}  {}\n", finding.corners, finding.depth * 1000,
                          finding.outfit, finding.clip, finding.progress, finding.through);
    if (pictures.size() == kShown) continue;
    Sitter sitter = sitters.at(finding.outfit);
    const auto split = finding.clip.find('/');
    sitter.moment = {finding.clip.substr(0, split), finding.clip.substr(split + 1), finding.progress};
    pictures.push_back(
        studio.Shoot({.size = {256, 256}, .yaw = 150, .pitch = 8}, [&](Node& stage) { Seat(stage, sitter); }));
  }
  oven.Write("sheets/poke_through.txt", report);
  SaveSheet(oven, "poke_through", pictures, 10);
}

// Everything worn in the moments most likely to show a fault: sitting in the bath, at the top of the jump into it,
// asleep, and steering.
void ShootTightSpots(Oven& oven, Studio& studio) {
  const Moment kSpots[] = {{"Baby_Animator", "Bath", .6f},
                           {"Baby_Animator", "BathIn", .43f},
                           {"Baby_Animator", "Sleep", .3f},
                           {"Baby_Animator", "Pilot", .25f}};
  for (const Moment& spot : kSpots) {
    std::vector<Image> pictures;
    for (const Wearable& item : Wearables()) {
      Sitter sitter = Modelling(item, pictures.size());
      sitter.moment = spot;
      pictures.push_back(
          studio.Shoot({.size = {160, 160}, .yaw = 150, .pitch = 12}, [&](Node& stage) { Seat(stage, sitter); }));
    }
    SaveSheet(oven, "tight_spots/" + spot.state, pictures, 13);
  }
}

// Close to the neck and shoulders, where layers meet as the head nods and tilts and the arms rise: each a doll in one
// moment, from the front, the side and the back.
void ShootCloseUps(Oven& oven, Studio& studio) {
  struct CloseUp {
    Sitter sitter;
    Bounds frame;
  };
  const Bounds standing{{-.24f, .42f, -.24f}, {.24f, .95f, .24f}}, seated{{-.24f, .36f, -.24f}, {.24f, .89f, .24f}};
  const CloseUp kCloseUps[] = {
      {{"Pimbra", "CostumePimbra001", {"NeckFlowers004"}, {"Baby_Animator", "Washed", .92f}}, seated},
      {{"Pimbra", "CostumePimbra001", {"NeckFlowers001"}, {"Baby_Animator", "BathOut", .25f}}, standing},
      {{"Pimbra", "CostumePimbra001", {"NeckCollar001"}, {"Baby_Animator", "Washed", .92f}}, seated},
      {{"Pimbra", "CostumePimbra001", {"Top006"}, {"Baby_Animator", "Bostezo", .75f}}, standing},
      {{"Pimbra", "CostumePimbra001", {"Top013"}, {"Baby_Animator", "Looking", .25f}}, standing},
      {{"Brimmory", "CostumeBrimmory001", {}, {"Baby_Animator", "Looking", .25f}}, standing},
      {{"Zibbet", "CostumeZibbet005", {}, {"Baby_Animator", "Bostezo", .75f}}, standing},
      {{"Pimbra", "CostumePimbra000", {}, {"Baby_Animator", "Washed", .5f}}, seated},
  };
  std::vector<Image> pictures;
  for (const CloseUp& closeUp : kCloseUps) {
    for (const float yaw : {160.0f, 90.0f, 20.0f}) {
      pictures.push_back(studio.Shoot({.size = {288, 288}, .yaw = yaw, .pitch = 6, .frame = closeUp.frame},
                                      [&](Node& stage) { Seat(stage, closeUp.sitter); }));
    }
  }
  SaveSheet(oven, "tight_spots/close_ups", pictures, 3);
}

const Recipes kRecipes([](Cookbook& book) {
  // A dressed doll, moving.
  const std::vector<std::string> dressed{"models/cast/doll", "models/cast/hair/", "models/cast/wear/",
                                         "materials/cast/", "animators/Baby"};
  AddSitting(book, "sheets/tight_spots", dressed, ShootTightSpots);
  AddSitting(book, "sheets/close_ups", dressed, ShootCloseUps);
  AddSitting(book, "sheets/poke_through", dressed, CheckAll);
});

}  // namespace
}  // namespace bawl::art
