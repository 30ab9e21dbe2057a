// PhotoUtil: the rules about photos that several screens share.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/photo/photo_levelup_result.h"
#include "data/photo/photo_pack_data.h"

namespace PhotoUtil {

// The reasons printed over a disabled photo icon; the first stands for the level of a pocket that has none.
inline constexpr const char* PhotoPocketNotReleasedText = "未解放";
inline constexpr const char* NoSelectedText = "無法選擇";
inline constexpr const char* PhotoTypeText = "相片類型";
inline constexpr const char* FriendsText = "朋友";
inline constexpr const char* SamePhotoText = "同一相片";
inline constexpr const char* NoFormationText = "無法編成";
inline constexpr const char* NoStrengthenText = "非強化對象";

// A photo that only raises another's limit-break count.
inline bool IsLevelLimitOverPhoto(const PhotoPackData* ppd) {
  return ppd && ppd->staticData && ppd->staticData->baseData.expPhotoType == PhotoDef::ExpPhotoType::LevelLimitOver;
}

// The tables that a growth preview reads; the photo manager's by default.
struct PhotoGrowTables {
  // The extra experience of every tenth level-1 material of a rarity.
  std::function<int(ItemDef::Rarity rarity)> bonusExp;
  // The experience from `level` to the next, 0 at the limit of the rank or the end of the table.
  std::function<std::int64_t(int photoId, int level, int levelRank)> expByNextLevel;
};
PhotoGrowTables PhotoManagerTables();

// Where feeding `feedPhotoList` to `basePhoto` would take it; neither photo changes.
PhotoLevelupResult CalcPhotoGrow(const PhotoPackData& basePhoto,
                                 const std::vector<Shared<PhotoPackData>>& feedPhotoList,
                                 const PhotoGrowTables& tables = PhotoManagerTables());

}  // namespace PhotoUtil
