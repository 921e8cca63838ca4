// The helpers of TolvaneUtils for nodes, pictures, lists, tweens and preferences that nothing calls yet.
#pragma once

#include <cstring>
#include <numeric>

#include "core/util/collection_extensions.h"
#include "core/util/tolvane_utils.h"
#include "engine/render/image.h"
#include "engine/tween/tweener.h"
#include "platform/preferences.h"

namespace bawl {

class Camera;
class Mesh;

namespace TolvaneUtils {

inline void SetLayerRecursively(Node& go, Layer layer) { SetLayer(go, layer, true); }
// A node's own children first, then each child's in turn.
Node* FindChildByRecursion(const Node* aParent, std::string_view aName);
// Every active node of that name in all scenes, not only under the parent.
std::vector<Node*> FindAllChild(const Node& aParent, std::string_view aName);
template <class T>
bool HasComponent(const Node& flag) {
  return flag.Get<T>() != nullptr;
}
bool CheckTouchHold(const Input& input);
// Where the ray through a pixel meets the plane z = 0.
Vec3 GetWorldPos(const Camera& camera, Vec2 screenPos);
float CalculateSurfaceArea(const Mesh& mesh);

// A quarter turn.
Image rotateTexture(const Image& image, bool reverse);
std::vector<Pixel> rotateTextureGrid(std::span<const Pixel> tex, int wid, int hi, bool reverse);

// Ground that is painted with several textures: one picture of weights, in its red, for each.
struct Terrain {
  Bounds area;
  std::vector<Image> weights;
};
std::vector<float> GetTextureMix(const Terrain& terrain, Vec3 worldPos);
int GetMainTexture(const Terrain& terrain, Vec3 worldPos);

using CollectionExtensions::ReduceList;
inline std::vector<int> ProgressiveList(int size) { return CollectionExtensions::ToList(std::views::iota(0, size)); }

template <class T>
  requires std::is_trivially_copyable_v<T>
std::string ToByteArray(const T* obj) {
  return obj ? std::string(reinterpret_cast<const char*>(obj), sizeof(T)) : std::string();
}

template <class T>
  requires std::is_trivially_copyable_v<T>
T FromByteArray(std::string_view data) {
  T value{};
  if (data.size() == sizeof(T)) std::memcpy(&value, data.data(), sizeof(T));
  return value;
}

inline void StopTween(const Ref<Tween>& tw) { Kill(tw); }
inline void StopTweener(const Ref<Tween>& tw) { Kill(tw); }
inline void StopTweener(Tweener tweens, std::string_view tweenerID) { tweens.Kill(tweenerID); }
// It jumps to its end first.
void StopSequence(const Ref<Tween>& s);

// As the integers 1 and 0, unlike PlayerPrefsX.
inline void SetBool(platform::Preferences& store, std::string_view name, bool booleanValue) {
  store.SetInt(name, booleanValue);
}
inline bool GetBool(const platform::Preferences& store, std::string_view name, bool defaultValue = false) {
  return store.HasKey(name) ? store.GetInt(name) == 1 : defaultValue;
}

}  // namespace TolvaneUtils
}  // namespace bawl
