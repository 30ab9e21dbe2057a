/*
 * Reads the layout from where the roots stand at the moment of the call, not from the stored pos
 * and dir.
 */
#include "treehouse/edit/furniture_map.h"

#include <algorithm>

#include "treehouse/rules/placement_geometry.h"

namespace treehouse {

// The new piece in hand, at 0, also holds its rail; one marked -1 has given it up.
bool EditRoom::RailTaken(const Node* rail) const {
  return std::ranges::any_of(furnitureList, [rail](const Shared<FurnitureCtrl>& piece) {
    return piece->no >= 0 && piece->board.Get() == rail;
  });
}

TreeHouseFurnitureMapping MappingOf(const FurnitureCtrl& piece) {
  Vec3Int position = ToStoredPosition(piece.obj->Position());
  // A rug's y carries its `rug` value in place of a height.
  if (piece.Is(FurnitureCtrl::Category::RUG)) position.y = piece.rug;
  return {.placementId = piece.no,
          .furnitureId = piece.data->id(),
          .postion = position,
          .angle = static_cast<int>(Round30(piece.obj->Euler().y)),
          .effectFlag = piece.onoff};
}

FurnitureMap LayoutOf(const FurnitureList& list, int playBgm, bool bgmChangeDisabled) {
  FurnitureMap map;
  for (const Shared<FurnitureCtrl>& piece : list) {
    if (piece->no >= 1) map.push_back(MappingOf(*piece));
  }
  // Placement number 0 cannot clash with a piece, as those listed start at 1.
  if (playBgm >= 1 && !bgmChangeDisabled) map.push_back({.placementId = 0, .furnitureId = playBgm});
  return map;
}

std::optional<FurnitureMap> ChangedLayout(FurnitureMap now, const std::optional<FurnitureMap>& map) {
  if (!map || now == *map) return std::nullopt;
  return now;
}

}  // namespace treehouse
