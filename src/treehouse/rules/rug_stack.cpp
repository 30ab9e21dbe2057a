/*
 * Works out how high each rug lies in its pile and sorts the list by that layer. Earlier rugs in
 * the list lie above later ones, and ChkRug's layers are what the floor check counts.
 */
#include "treehouse/rules/rug_stack.h"

#include <algorithm>

#include "engine/base/collections.h"
#include "treehouse/rules/placement_geometry.h"

namespace treehouse {
namespace {

bool Overlap(const FurnitureCtrl& rug, std::span<const Vec3> footprint, const FurnitureCtrl& other) {
  if (ChkFloor(rug.Position(), other.corner)) return true;
  if (std::ranges::any_of(footprint, [&](Vec3 point) { return ChkFloor(point, other.corner); })) return true;
  if (ChkFloor(other.Position(), footprint)) return true;
  return std::ranges::any_of(other.corner, [&](Vec3 point) { return ChkFloor(point, footprint); });
}

}  // namespace

void ChkRug(FurnitureList& list, const FurnitureCtrl* furnitureMove) {
  std::vector<FurnitureCtrl*> rugs;
  for (const Shared<FurnitureCtrl>& piece : list) {
    if (piece->Is(FurnitureCtrl::Category::RUG) && piece.Get() != furnitureMove && piece->no >= 1) {
      rugs.push_back(piece.Get());
    }
  }
  // Runs from the end because each rug needs the finished layers of those after it: three rugs
  // that all overlap get 2, 1 and 0 in list order. The others' stored `corner` must be up to date.
  for (std::size_t i = rugs.size(); i-- > 0;) {
    FurnitureCtrl& rug = *rugs[i];
    rug.rug = 0;
    const std::vector<Vec3> footprint = CalcFloorCorner(*rug.obj, *rug.data);
    for (std::size_t j = rugs.size(); j-- > i + 1;) {
      if (Overlap(rug, footprint, *rugs[j])) rug.rug = std::max(rug.rug, rugs[j]->rug + 1);
    }
  }
}

void SortByRug(FurnitureList& list) {
  SortByDescending(list, [](const Shared<FurnitureCtrl>& piece) { return piece->rug; });
}

}  // namespace treehouse
