/*
 * Builds stored entries from the room's pieces and compares them with an earlier layout. The
 * comparison makes its fresh layout with the same function that records one, and a switch set by
 * the room is written into the earlier layout so that it does not show up as a difference.
 */
#include "treehouse/furniture/furniture_map.h"

#include "treehouse/rules/placement_geometry.h"

namespace treehouse {

std::vector<TreeHouseFurnitureMapping> MakeFurnitureMap(const FurnitureList& room, int playBgm, bool bgmChangeOff) {
  std::vector<TreeHouseFurnitureMapping> map;
  for (const Shared<FurnitureCtrl>& piece : room) {
    if (piece->no < 1) continue;
    Vec3Int stored = ToStoredPosition(piece->obj->Position());
    if (piece->Is(FurnitureCtrl::Category::RUG)) stored.y = piece->rug;
    map.push_back({.placementId = piece->no,
                   .furnitureId = piece->data->id(),
                   .postion = stored,
                   .angle = static_cast<int>(Round30(piece->obj->Euler().y)),
                   .effectFlag = piece->onoff});
  }
  // Id 0 cannot clash with a piece, since pieces below 1 were skipped above, and FollowSwitch
  // refuses ids below 1 and so leaves this entry alone.
  if (playBgm >= 1 && !bgmChangeOff) map.push_back({.placementId = 0, .furnitureId = playBgm});
  return map;
}

std::optional<std::vector<TreeHouseFurnitureMapping>> CheckFurnitureMap(
    const std::optional<std::vector<TreeHouseFurnitureMapping>>& map, const FurnitureList& room, int playBgm,
    bool bgmChangeOff) {
  if (!map) return std::nullopt;
  std::vector<TreeHouseFurnitureMapping> now = MakeFurnitureMap(room, playBgm, bgmChangeOff);
  if (now == *map) return std::nullopt;
  return now;
}

void FollowSwitch(std::optional<std::vector<TreeHouseFurnitureMapping>>& map, int placementId, bool onoff) {
  if (!map || placementId < 1) return;
  for (TreeHouseFurnitureMapping& entry : *map) {
    if (entry.placementId == placementId) entry.effectFlag = onoff;
  }
}

}  // namespace treehouse
