// Layers: the names that the game gives to the 32 layers by which cameras, lights and rays choose their nodes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kEveryLayer = ~LayerMask{0};

// No bit for a number that is no layer.
constexpr LayerMask MaskOfLayer(int layer) { return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0; }

// Layer 0 is "Default" and layer 5 "UI".
namespace Layers {

inline constexpr int kUi = 5;

// For the whole program, like the registration of a component.
void Define(int layer, std::string name);
// -1 for a name that no layer has.
int Find(std::string_view name);
// Empty for a layer without a name.
std::string NameOf(int layer);
// Throws for a name that no layer has.
LayerMask MaskOf(const std::vector<std::string>& names);

}  // namespace Layers
