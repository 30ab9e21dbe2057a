/*
 * Compares the own room with the layout kept in the state and, on a difference, keeps the new one
 * there and requests its saving.
 */
#include "treehouse/furniture/layout_save.h"

#include <utility>

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "treehouse/furniture/furniture_map.h"

namespace treehouse {

bool MusicKeptOutOfLayout() {
  return DataManager::DmGameStatus().MakeUserFlagData().InformationsFlag.DisableTreeHouseBgmChange;
}

std::optional<FurnitureMap> SendChangedLayout(TreeHouseState& state) {
  std::optional<FurnitureMap> changed =
      CheckFurnitureMap(state.furnitureMapSave, state.room.furnitureList, state.playBgm, MusicKeptOutOfLayout());
  if (changed) SendLayout(state, *changed);
  return changed;
}

void SendLayout(TreeHouseState& state, FurnitureMap layout) {
  // The layout is kept first because the move empties the parameter, so the request must read it
  // from the state.
  state.furnitureMapSave = std::move(layout);
  DataManager::DmTreeHouse().RequestActionPutFurniture(*state.furnitureMapSave);
}

}  // namespace treehouse
