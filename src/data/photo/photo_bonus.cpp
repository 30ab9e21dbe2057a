// The item bonuses of photos: which drops they raise at a given time, and by how much.
#include "core/prj_util.h"
#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"

namespace {

using BonusResult = DataManagerPhoto::CalcPhotoBonusResult;

// A photo counts once, and once more for each limit break.
constexpr int Weight(int levelRank) { return levelRank + 1; }

// A pocket that the character lacks, or whose flag is off, gives no bonus. A photo with the kizuna
// flag also needs to be the very one named by the character's own data.
bool WorksInPocket(const PhotoStaticBase& photo, const CharaPackData& chara, int pocket) {
  const auto& pockets = chara.dynamicData->PhotoPocket();
  if (!HasIndex(pockets, pocket) || !pockets[pocket].Flag) return false;
  return !photo.kizunaPhotoFlg || photo.id == chara.staticData->baseData.kizunaPhotoId;
}

}  // namespace

std::vector<DataManagerPhoto::ItemBonus> DataManagerPhoto::ValidAt(const std::vector<ItemBonus>& bonuses,
                                                                   DateTime time) {
  // The table keeps its periods in the converted unit, so the ticks are converted once before
  // comparing. Both ends belong to the period.
  const std::int64_t at = PrjUtil::ConvertTicksToTime(time.ticks);
  return Where(bonuses, [at](const ItemBonus& bonus) { return bonus.startDatetime <= at && at <= bonus.endDatetime; });
}

std::vector<DataManagerPhoto::ItemBonus> DataManagerPhoto::BonusesOf(int photoId, DateTime time) const {
  return ValidAt(ValueOr(mstItemBonusMapByPhotoId_, photoId), time);
}

// Keeps one result per item. The returned reference points into the vector, so it must be used
// before the next call, which may move the elements.
BonusResult& DataManagerPhoto::AddBonus(std::vector<BonusResult>& results, const ItemBonus& bonus,
                                        const PhotoPackData& photo) {
  auto* result =
      FindWhere(results, [&](const BonusResult& other) { return other.targetItemId == bonus.increaseItemId; });
  // The ratio starts at 0 because the line below adds the first photo too. The single-photo ratio
  // comes from the first bonus found for the item and does not change with later ones.
  if (!result) result = &results.emplace_back(BonusResult{0, bonus.increaseItemId, bonus.bonusRatio});
  // With a bonus ratio of 10, a photo at rank 0 adds 10 and one at rank 4 adds 50, which makes 60
  // together.
  result->ratio += Weight(photo.dynamicData.levelRank) * bonus.bonusRatio;
  return *result;
}

std::vector<BonusResult> DataManagerPhoto::CalcPhotoBonus(const PhotoList& photoPackList, DateTime targetTime,
                                                          const Shared<CharaPackData>& charaPack) const {
  std::vector<BonusResult> results;
  for (int pocket = 0; pocket < Count(photoPackList); ++pocket) {
    const auto& photo = photoPackList[pocket];
    // Empty places are skipped here and must not be removed from the list beforehand, as the
    // position tells the pocket.
    if (!photo || !photo->staticData) continue;
    if (charaPack && !WorksInPocket(photo->staticData->baseData, *charaPack, pocket)) continue;
    for (const ItemBonus& bonus : BonusesOf(photo->staticData->GetId(), targetTime)) AddBonus(results, bonus, *photo);
  }
  SortByDescending(results, &BonusResult::targetItemId);
  return results;
}

std::vector<BonusResult> DataManagerPhoto::CalcPhotoClampBonus(const PhotoPackData& basePhotoPack,
                                                               const PhotoList& photoPackList,
                                                               DateTime targetTime) const {
  // The bonuses are looked up once, for the base's photo id, and applied to every listed photo
  // without comparing ids. The list therefore has to hold copies of the base, and only listed
  // photos add weight.
  const std::vector<ItemBonus> bonuses = BonusesOf(basePhotoPack.dynamicData.photoId, targetTime);
  std::vector<BonusResult> results;
  for (const auto& photo : photoPackList) {
    if (!photo || !photo->staticData) continue;
    for (const ItemBonus& bonus : bonuses) {
      int& ratio = AddBonus(results, bonus, *photo).ratio;
      // The sum cannot pass what one photo at the top rank gives. With a top rank of 4 and a bonus
      // ratio of 10 the cap is 50, so copies at ranks 3 and 2, worth 40 and 30, end at 50 and not
      // at 70.
      ratio = std::min(ratio, Weight(PhotoStaticBase::MAX_LEVEL_RANK) * bonus.bonusRatio);
    }
  }
  SortByDescending(results, &BonusResult::targetItemId);
  return results;
}

bool DataManagerPhoto::IsEnablePhotoBonusByTime(int photoId, DateTime targetTime, int playQuestOneId) const {
  const std::vector<int> itemIds = GetPhotoBonusTargetItemIdByTime(photoId, targetTime);
  if (itemIds.empty()) return false;
  if (playQuestOneId == kAnyQuest) return true;
  const auto quest = ValueOr(DataManager::DmQuest().QuestStaticData->oneDataMap, playQuestOneId);
  // A quest id without data gives false. One raised item among the quest's drops is enough.
  return quest && std::ranges::any_of(quest->DropItemList(), [&](int itemId) { return Contains(itemIds, itemId); });
}

std::vector<int> DataManagerPhoto::GetPhotoBonusTargetItemIdByTime(int photoId, DateTime targetTime) const {
  return Select(BonusesOf(photoId, targetTime), &ItemBonus::increaseItemId);
}

std::vector<int> DataManagerPhoto::GetPhotoBonusTargetItemIdByTime(DateTime targetTime) const {
  const auto itemIds = Select(ValidAt(mstItemBonusDataList_, targetTime), &ItemBonus::increaseItemId);
  // Several photos may raise the same item, so the ids pass through a set; the overload for one
  // photo keeps repeats.
  return OrderedSet<int>(itemIds.begin(), itemIds.end()).values_container();
}

OrderedSet<int> DataManagerPhoto::GetEnablePhotoBonusByTime(DateTime targetTime) const {
  const auto photoIds = Select(ValidAt(mstItemBonusDataList_, targetTime), &ItemBonus::bonusPhotoId);
  return {photoIds.begin(), photoIds.end()};
}
