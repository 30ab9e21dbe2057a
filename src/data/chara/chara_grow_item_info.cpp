/*
 * Searches the player's characters for the growth steps that would use up a given item. For each
 * character it compares the item with the unfilled promotion slots and the next miracle, rank and
 * photo pocket costs, then sorts all matches together.
 */
#include "data/chara/chara_grow_item_info.h"

#include <tuple>

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"

namespace CharaGrowItemInfo {
namespace {

void AddNeeds(std::vector<NeedInfo>& needs, const CharaPackData& chara, int itemId) {
  using ItemDef::Kind;
  const CharaPromotePreset* stage = chara.CurrentPromoteStage();
  for (int i = 0; stage && i < Count(stage->promoteOneList); ++i) {
    const CharaPromoteOne& slot = stage->promoteOneList[i];
    if (slot.promoteUseItemId == itemId && !chara.dynamicData->IsPromoteSlotFilled(i)) {
      needs.push_back({Kind::PROMOTE, slot.promoteUseItemNum, chara.id, slot, i});
    }
  }
  const auto add = [&](Kind kind, const ItemData& item) {
    // Leaves charaPromoteOne empty and promoteIndex at 0, as these needs have no slot.
    if (item.id == itemId) needs.push_back({.needType = kind, .num = item.num, .charaId = chara.id});
  };
  if (const auto cost = chara.GetNextItemByArtsUp()) {
    for (const ItemData& item : cost->itemList) add(Kind::ARTS_UP, item);
  }
  if (const auto cost = chara.GetNextItemByRankup()) add(Kind::RANK_UP, cost->item);
  if (const auto cost = chara.GetNextItemByReleasePhotoFrame()) add(Kind::PHOTO_FRAME_UP, cost->item);
}

}  // namespace

std::vector<NeedInfo> MakeCharaGrowNeedInfoList(int itemId) {
  std::vector<NeedInfo> needs;
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap()) {
    // The cost methods dereference staticData, so a character without it must be skipped.
    if (chara->staticData) AddNeeds(needs, *chara, itemId);
  }
  SortBy(needs, [](const NeedInfo& need) {
    // sortKind's positions decide the order, not the enum's values.
    return std::tuple(need.charaId, IndexOf(sortKind, need.needType), need.promoteIndex);
  });
  return needs;
}

}  // namespace CharaGrowItemInfo
