/*
 * Finds nodes, tests touches, measures meshes and reads pictures and terrain. The functions keep
 * no state and depend on each other in just two places: rotateTexture leaves the pixel work to
 * rotateTextureGrid, and GetMainTexture picks the strongest of the weights that GetTextureMix
 * samples. Returned Node pointers point into the live tree and own nothing.
 */
#include "core/util/spare/scene_utils.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"

namespace bawl::TolvaneUtils {

Node* FindChildByRecursion(const Node* aParent, std::string_view aName) {
  if (!aParent) return nullptr;
  for (Node& child : aParent->Children()) {
    if (child.name == aName) return &child;
  }
  for (const Node& child : aParent->Children()) {
    if (Node* found = FindChildByRecursion(&child, aName)) return found;
  }
  return nullptr;
}

std::vector<Node*> FindAllChild(const Node& aParent, std::string_view aName) {
  std::vector<Node*> found;
  aParent.engine().scenes().Root().Walk([&](Node& node) {
    if (node.name == aName && node.IsActiveInTree()) found.push_back(&node);
  });
  return found;
}

bool CheckTouchHold(const Input& input) {
  // A finger that has just landed or is lifting does not count as holding.
  return std::ranges::any_of(input.Touches(), [](const Touch& touch) {
    return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
  });
}

Vec3 GetWorldPos(const Camera& camera, Vec2 screenPos) {
  const Ray ray = camera.ScreenPointToRay(screenPos);
  // Solves origin.z + t * direction.z = 0 for t: from z = -10 with direction.z = 0.5, t is 20. The
  // ray must not run parallel to the plane.
  return ray.At(-ray.origin.z / ray.direction.z);
}

float CalculateSurfaceArea(const Mesh& mesh) {
  const auto corner = [&](size_t i) { return mesh.vertices()[mesh.indices()[i]].position; };
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices().size(); i += 3) {
    // The cross product's length is the area of a parallelogram, twice that of the triangle.
    // Positions are the mesh's own, so a node's scale is not counted.
    area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
  }
  return area;
}

Image rotateTexture(const Image& image, bool reverse) {
  Image turned(image.height(), image.width());
  std::ranges::copy(rotateTextureGrid(image.pixels(), image.width(), image.height(), reverse), turned.pixels().begin());
  return turned;
}

std::vector<Pixel> rotateTextureGrid(std::span<const Pixel> tex, int wid, int hi, bool reverse) {
  std::vector<Pixel> turned(tex.size());
  for (int i = 0; i < hi; ++i) {
    // A row of the result is hi pixels long. With wid 2 and hi 3, pixel 0 goes to index 2, or to
    // index 3 when reversed.
    for (int j = 0; j < wid; ++j) turned[reverse ? hi * (wid - 1 - j) + i : j * hi + (hi - 1 - i)] = tex[i * wid + j];
  }
  return turned;
}

std::vector<float> GetTextureMix(const Terrain& terrain, Vec3 worldPos) {
  const Vec3 share = (worldPos - terrain.area.min) / terrain.area.Size();
  std::vector<float> mix;
  for (const Image& weights : terrain.weights) {
    // A share of exactly 1 would give a cell one past the last, and positions outside the area
    // would miss the picture, so both take the nearest edge cell.
    const IVec2 cell = glm::clamp(IVec2(Vec2(share.x, share.z) * Vec2(weights.size())), IVec2(0), weights.size() - 1);
    mix.push_back(ToColor(weights.At(cell.x, cell.y)).r);
  }
  return mix;
}

int GetMainTexture(const Terrain& terrain, Vec3 worldPos) {
  const std::vector<float> mix = GetTextureMix(terrain, worldPos);
  // On a tie the earlier texture wins. Without any weights the result is 0, which then is no valid
  // index.
  return static_cast<int>(std::ranges::max_element(mix) - mix.begin());
}

void StopSequence(const Ref<Tween>& s) {
  if (s) s->Complete();
  Kill(s);
}

}  // namespace bawl::TolvaneUtils
