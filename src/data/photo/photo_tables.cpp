// Building the photo manager's tables, and the look-ups that need nothing else.
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_static_ability.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_quest.h"
#include "data/parameter_assets.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_characteristic_data.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace {

// Pads the id with zeros to at least four digits and appends the variant, so photo 12 with variant
// 1 loads the record ending in "ParamAbility_0012_1". An id of five digits is written in full.
Shared<CharaStaticAbility> LoadAbility(int photoId, int variant) {
  return ParameterAssets::Current().Record<CharaStaticAbility>(
      fmt::format("Charas/Parameter/Ability/ParamAbility_{:04}_{}", photoId, variant));
}

// Turns one row into the form that the look-ups filter. Both times become DateTime here because
// GetPhotoQuestDropItemList compares them directly. The helper flag is on only for the value 1; a
// row with another number counts as off.
PhotoDropItemData MakeDrop(const MstRow<MstQuestPhotoDropItemData>& row) {
  return {.PhotoId = row->photoId,
          .Category = static_cast<PhotoDropItemData::QuestCategory>(row->category),
          .TargetId = row->targetId,
          .PhotoLimitOverNum = row->photoLimitOverNum,
          .StartDateTime = PrjUtil::ConvertTimeToDateTime(row->startDatetime),
          .EndDateTime = PrjUtil::ConvertTimeToDateTime(row->endDatetime),
          .BonusDrawId = row->bonusDrawId,
          .BonusDrawNum = row->bonusDrawNum,
          .HelperEnabled = row->targetHelperFlg == 1};
}

}  // namespace

void DataManagerPhoto::InitializeMstData(const MstManager& mstManager) {
  // Needed before a rebuild: try_emplace below never overwrites, so an old bonus would otherwise
  // outlive the new row. Among rows of one rarity, the first wins.
  growBonusByRarity_.clear();
  for (const auto& row : mstManager.GetMst<MstPhotoGrowbonusData>()) {
    growBonusByRarity_.try_emplace(static_cast<ItemDef::Rarity>(row->rarity), row->bonus);
  }

  mstItemBonusDataList_ = Select(mstManager.GetMst<MstItemBonusData>(), [](const auto& row) {
    return ItemBonus{row->increaseItemId, row->bonusPhotoId, row->bonusRatio, row->startDatetime, row->endDatetime};
  });
  mstItemBonusMapByPhotoId_.clear();
  // Groups the bonuses by photo, since one photo can have several. Within a group they keep the
  // order of the full list.
  for (const ItemBonus& bonus : mstItemBonusDataList_) mstItemBonusMapByPhotoId_[bonus.bonusPhotoId].push_back(bonus);

  photoStaticMap_.clear();
  const auto rarities = IndexRows(mstManager.GetMst<MstPhotoRarityData>(), &MstPhotoRarityData::rarity);
  std::vector<Shared<ItemStaticBase>> items;
  for (const auto& row : mstManager.GetMst<MstPhotoData>()) {
    const auto photo = MakeShared<PhotoStaticData>();
    photo->baseData = PhotoStaticBase(*row);
    photo->rarityData = ValueOr(rarities, row->rarity);
    photo->abilityData = LoadAbility(row->id, 1);
    photo->abilityDataMax = LoadAbility(row->id, 2);
    // Only a photo that entered the map also goes to the item manager, so both hold the same
    // object for an id. A second row with a known id is built and then dropped from both.
    if (photoStaticMap_.try_emplace(row->id, photo).second) items.emplace_back(photo);
  }
  DataManager::DmItem().AddMstDataByItem(items);

  PhotoQuestDropItemList = Select(mstManager.GetMst<MstQuestPhotoDropItemData>(), MakeDrop);
  PhotoCharacteristicDataList = MakeFilterGroups<PhotoCharacteristicData>(
      mstManager.GetMst<MstPhotoCharacteristicData>(), &MstPhotoCharacteristicData::labelText);
  PhotoAlbumUpdated = true;
}

int DataManagerPhoto::PhotoStockLimit() const { return DataManager::DmServerMst().MstAppConfig.photoStockLimit; }

// A group shows only after its start has passed; one that starts at exactly this moment is still
// left out.
std::vector<Shared<PhotoCharacteristicData>> DataManagerPhoto::GetPhotoCharacteristicDataList() const {
  const DateTime now = TimeManager::Now();
  return Where(PhotoCharacteristicDataList, [now](const auto& group) { return group->StartDatetime < now; });
}

// Both ends of the window count: an effect that runs from 10:00 to 12:00 is returned for 10:00 and
// for 12:00 alike.
std::vector<PhotoDropItemData> DataManagerPhoto::GetPhotoQuestDropItemList(DateTime targetDateTime) const {
  return Where(PhotoQuestDropItemList, [targetDateTime](const PhotoDropItemData& drop) {
    return drop.StartDateTime <= targetDateTime && targetDateTime <= drop.EndDateTime;
  });
}

std::int64_t DataManagerPhoto::GetExpByNextLevel(int photoId, int nowLevel, int nowLevelRank) const {
  const auto photo = GetPhotoStaticData(photoId);
  const auto& levels = DataManager::DmServerMst().gameLevelInfoList;
  // The order of the tests matters: the photo must exist before its cap is asked for, and the
  // level must be a valid index before the table is read. With a cap of 20 at this rank, level 19
  // reads entry 19, while level 20 gives 0.
  if (!photo || nowLevel >= photo->getLimitLevel(nowLevelRank) || !HasIndex(levels, nowLevel)) return 0;
  // The level picks the entry and the photo's levelTableId picks the value in it, so photos of the
  // same level can need different amounts.
  return ValueOr(levels[nowLevel].photoLevelExp, photo->baseData.levelTableId);
}

std::int64_t DataManagerPhoto::GetExpByNextLevel(const PhotoPackData& ppd) const {
  return GetExpByNextLevel(ppd.dynamicData.photoId, ppd.dynamicData.level, ppd.dynamicData.levelRank);
}

// Level and rank are taken as a pair from the same side of the result. Mixing them would test a
// level against the cap of the wrong rank.
std::int64_t DataManagerPhoto::GetExpByNextLevel(const PhotoLevelupResult& plr, bool isBefore) const {
  return isBefore ? GetExpByNextLevel(plr.itemId, plr.befLevel, plr.befLevelRank)
                  : GetExpByNextLevel(plr.itemId, plr.level, plr.levelRank);
}
