// PhotoLevelupResult: a photo before and after one growth, real or simulated.
#pragma once

#include <cstdint>
#include <vector>

#include "data/photo/photo_pack_data.h"

// The bef fields and the plain ones are two halves, each filled by its own setter from the pack it
// is given.
struct PhotoLevelupResult {
  MEMBER_ENUM(Status, NORMAL, SPECIAL_S, SPECIAL_L);
  struct GrowRewardInfo {
    MEMBER_ENUM(GET_TYPE, INVALID, RANK_MAX, LEVEL_MAX);
    int ItemId = 0;
    GET_TYPE GetType = GET_TYPE::INVALID;
  };

  // Copies plain values instead of keeping the pack, because a pack can be updated in place: call
  // this before the growth is applied, or the old figures are lost. The pack needs its master side
  // for the id and the level limit.
  void SetBasePhoto(const PhotoPackData& basePhoto) {
    itemId = basePhoto.staticData->GetId();
    photoDataId = basePhoto.dataId();
    befLevelRank = basePhoto.dynamicData.levelRank;
    befLevel = basePhoto.dynamicData.level;
    befExp = basePhoto.dynamicData.exp;
    befLimitLevel = basePhoto.limitLevel();
  }

  // Writes no ids, so itemId and photoDataId stay those of the base photo. The limit is read again
  // because it follows levelRank.
  void SetGrownPhoto(const PhotoPackData& grownPhoto) {
    levelRank = grownPhoto.dynamicData.levelRank;
    level = grownPhoto.dynamicData.level;
    exp = grownPhoto.dynamicData.exp;
    limitLevel = grownPhoto.limitLevel();
  }

  int itemId = 0;
  std::int64_t photoDataId = 0;
  int befLevelRank = 0;
  int befLevel = 0;
  std::int64_t befExp = 0;
  int befLimitLevel = 0;
  int levelRank = 0;
  int level = 0;
  std::int64_t exp = 0;
  int limitLevel = 0;
  bool UnusedPhotos = false;
  Status successStatus = Status::NORMAL;
  // The rarities whose feed bonus was reached. Only a simulation fills it.
  std::vector<ItemDef::Rarity> BonusRrityList;
  std::vector<GrowRewardInfo> GrowRewardInfoList;
};
