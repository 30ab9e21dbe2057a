// CharaGrowItemInfo: which of the player's characters need an item, and for what.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/chara/chara_promote.h"
#include "data/item/item_def.h"

namespace CharaGrowItemInfo {

// The order of one character's needs.
inline constexpr std::array sortKind = {ItemDef::Kind::PROMOTE, ItemDef::Kind::PROMOTE_EXT, ItemDef::Kind::RANK_UP,
                                        ItemDef::Kind::ARTS_UP, ItemDef::Kind::PHOTO_FRAME_UP};

struct NeedInfo {
  ItemDef::Kind needType{};
  int num = 0;
  int charaId = 0;
  // For PROMOTE: the slot and its position.
  std::optional<CharaPromoteOne> charaPromoteOne;
  int promoteIndex = 0;
};

// Ordered by character id, kind and slot.
std::vector<NeedInfo> MakeCharaGrowNeedInfoList(int itemId);

}  // namespace CharaGrowItemInfo
