/*
 * Keeps one table of layer names for the whole program and searches it to turn names into indices
 * and masks.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/base/collections.h"
#include "engine/base/error.h"

namespace Layers {
namespace {

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = {"Default", "", "", "", "", "UI"};
  return names;
}

}  // namespace

void Define(int layer, std::string name) { Names().at(layer) = std::move(name); }

int Find(std::string_view name) { return name.empty() ? -1 : IndexOf(Names(), name); }

std::string NameOf(int layer) { return HasIndex(Names(), layer) ? Names()[layer] : std::string(); }

// With the initial names, "Default" and "UI" give 1 | 32 = 33; an empty list gives 0, and a
// repeated name changes nothing.
LayerMask MaskOf(const std::vector<std::string>& names) {
  LayerMask mask = 0;
  for (const std::string& name : names) {
    const int layer = Find(name);
    if (layer < 0) Fail("there is no layer \"{}\"", name);
    mask |= MaskOfLayer(layer);
  }
  return mask;
}

}  // namespace Layers
