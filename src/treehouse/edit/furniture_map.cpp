#include "treehouse/edit/furniture_map.h"

#include <algorithm>

#include "treehouse/rules/placement_geometry.h"

namespace treehouse {

bool EditRoom::RailTaken(const Node* rail) const {
  return std::ranges::any_of(furnitureList, [rail](const Shared<FurnitureCtrl>& piece) {
    return piece->no >= 0 && piece->board.Get() == rail;
  });
}

TreeHouseFurnitureMapping MappingOf(const FurnitureCtrl& piece) {
  Vec3Int position = ToStoredPosition(piece.obj->Position());
  if (piece.Is(FurnitureCtrl::Category::RUG)) position.y = piece.rug;
  return {.placementId = piece.no,
          .furnitureId = piece.data->id(),
          .postion = position,
          .angle = static_cast<int>(Round30(piece.obj->Euler().y)),
          .effectFlag = piece.onoff};
}

FurnitureMap MakeFurnitureMap(const EditRoom& room) {
  FurnitureMap map;
  for (const Shared<FurnitureCtrl>& piece : room.furnitureList) {
    if (piece->no >= 1) map.push_back(MappingOf(*piece));
  }
  if (room.playBgm >= 1 && !room.bgmChangeDisabled) map.push_back({.placementId = 0, .furnitureId = room.playBgm});
  return map;
}

std::optional<FurnitureMap> CheckFurnitureMap(const EditRoom& room, const std::optional<FurnitureMap>& map) {
  if (!map) return std::nullopt;
  FurnitureMap now = MakeFurnitureMap(room);
  if (now == *map) return std::nullopt;
  return now;
}

}  // namespace treehouse
