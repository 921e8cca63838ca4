// Every node is on one layer; cameras and ray casts choose what they see by a mask of layers.
#pragma once

#include <cstdint>

namespace bawl {

// A scene may use any value up to 31; from FirstCustom on they mean what the game makes of them.
enum class Layer : uint8_t { Default = 0, IgnoreRaycast = 2, Ui = 5, FirstCustom = 8 };

using LayerMask = uint32_t;

constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << static_cast<int>(layer); }

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kRaycastLayers = ~MaskOf(Layer::IgnoreRaycast);

}  // namespace bawl
