#include "data/photo/photo_util.h"

#include <algorithm>
#include <map>

#include "data/data_manager.h"
#include "data/mst/mst_photo.h"
#include "data/photo/data_manager_photo.h"

namespace PhotoUtil {
namespace {

// Every tenth level-1 material of one rarity brings a bonus; the top rarity never does.
constexpr int kMaterialsPerBonus = 10;
constexpr int kBonusMaterialLevel = 1;

bool CountsForBonus(const PhotoPackData& feed) {
  const ItemDef::Rarity rarity = feed.staticData->baseData.rarity;
  return feed.dynamicData.level == kBonusMaterialLevel && rarity >= ItemDef::Rarity::STAR1 &&
         rarity <= ItemDef::Rarity::STAR4;
}

int BaseExpOf(const PhotoPackData& feed) {
  const auto& rarity = *feed.staticData->rarityData;
  return feed.staticData->baseData.expPhotoType == PhotoDef::ExpPhotoType::Experience ? rarity.expPhotoStrengBase
                                                                                      : rarity.photoStrengBase;
}

}  // namespace

PhotoGrowTables PhotoManagerTables() {
  return {.bonusExp = [](ItemDef::Rarity rarity) { return DataManager::DmPhoto().GetPhotoBonuExpData(rarity); },
          .expByNextLevel =
              [](int photoId, int level, int levelRank) {
                return DataManager::DmPhoto().GetExpByNextLevel(photoId, level, levelRank);
              }};
}

PhotoLevelupResult CalcPhotoGrow(const PhotoPackData& basePhoto,
                                 const std::vector<Shared<PhotoPackData>>& feedPhotoList,
                                 const PhotoGrowTables& tables) {
  PhotoLevelupResult result;
  result.SetBasePhoto(basePhoto);
  result.level = result.befLevel;
  result.exp = result.befExp;

  std::map<ItemDef::Rarity, int> counted;
  int rankGain = 0;
  for (const Shared<PhotoPackData>& feed : feedPhotoList) {
    int bonus = 0;
    if (CountsForBonus(*feed)) {
      const ItemDef::Rarity rarity = feed->staticData->baseData.rarity;
      if (++counted[rarity] % kMaterialsPerBonus == 0) {
        bonus = tables.bonusExp(rarity);
        if (!Contains(result.BonusRrityList, rarity)) result.BonusRrityList.push_back(rarity);
      }
    }
    // The product stays a 32-bit one, as the server computes it.
    const std::int32_t gained = static_cast<std::int32_t>(static_cast<std::uint32_t>(BaseExpOf(*feed)) *
                                                          static_cast<std::uint32_t>(feed->dynamicData.level));
    result.exp += bonus + std::int64_t{gained};
    if (feed->staticData->GetId() == result.itemId || IsLevelLimitOverPhoto(feed.Get())) {
      rankGain += 1 + feed->dynamicData.levelRank;
    }
  }
  std::ranges::sort(result.BonusRrityList);
  result.levelRank = std::min(result.befLevelRank + rankGain, PhotoStaticBase::MAX_LEVEL_RANK);

  for (std::int64_t need = tables.expByNextLevel(result.itemId, result.level, result.levelRank);
       need >= 1 && result.exp >= need; need = tables.expByNextLevel(result.itemId, result.level, result.levelRank)) {
    result.exp -= need;
    ++result.level;
  }
  result.limitLevel = basePhoto.calcLimitLevel(result.levelRank);
  if (result.level >= result.limitLevel) {
    // Experience beyond the cap is lost.
    result.level = result.limitLevel;
    result.exp = 0;
  }
  return result;
}

}  // namespace PhotoUtil
