// How DataManagerGacha builds its static tables.
#include "core/prj_util.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"

namespace {

constexpr int kShownInShowcase = 1;

Shared<const DiscountData> MakeDiscount(const MstRow<MstGachaDiscData>& row) {
  // A pull type may have no discount, so whoever reads `discountData` has to expect null.
  if (!row) return nullptr;
  // Filled by position: the values must keep the order of the fields in `DiscountData`, where
  // swapped integers would still compile.
  return Share(DiscountData{row->discountId, row->discountName, static_cast<GachaDiscountType>(row->discountType),
                            row->discountNum, PrjUtil::ConvertTimeToDateTime(row->startDatetime),
                            PrjUtil::ConvertTimeToDateTime(row->endDatetime), row->availableCount});
}

GachaStaticTypeData MakeType(const MstGachaTypeData& row, const MstRow<MstGachaDiscData>& discount) {
  return {.gachaType = row.gachaType,
          .discountData = MakeDiscount(discount),
          .lotTime = row.lotTime,
          .balloonText = row.balloonText,
          .useItemId = row.useItemId,
          .useItemNumber = row.useItemNum,
          .substituteItemId = row.subItemId,
          .substituteItemNumber = row.subItemNum,
          .subItemUseCondition = row.subItemUseCondition,
          .bonusItemDispMessage = row.bonusItemDispMessage,
          .bonusItemOneId = row.bonusItemId,
          .bonusItemSetId = row.bonusItemPresetId,
          .bonusItemNumber = row.bonusItemNum,
          .bonusItemLimit = row.bonusItemLimit,
          .lastTimeBenefitFriends = row.lastTimeBenefitFriends,
          .lastTimeBenefitRarity = row.lastTimeBenefitRarity,
          .lastTimeBenefitRarity4 = row.lastTimeBenefitRarity4};
}

GachaItemdata MakePrize(const MstRow<MstGachaItemData>& row) {
  // Filled by position as well, so a field added to `GachaItemdata` needs its value at the same
  // place here.
  return {row->itemId,
          row->itemNum,
          row->stackNum,
          row->sortNum,
          row->pickupFlg == 1,
          row->dispClientTypeLimit,
          row->dispClientTypeNew,
          row->bonusItemId01,
          row->bonusItemNum01,
          row->bonusItemId02,
          row->bonusItemNum02,
          row->bonusItemId03,
          row->bonusItemNum03};
}

void SetPrizes(GachaStaticData& gacha, MstRows<MstGachaItemData> rows) {
  // Taken before the sort, so the prizes keep the order of the table while the two id lists below
  // follow `sortNum`. Rows for item 30 with `sortNum` 2 and item 10 with 1 give prizes 30, 10 but
  // showcase ids 10, 30.
  gacha.gachaItemData = Select(rows, MakePrize);
  SortBy(rows, &MstGachaItemData::sortNum);
  for (const auto& row : rows) {
    if (row->dispClientType == kShownInShowcase) gacha.InfoDispIdList.push_back(row->itemId);
    const GachaItemdata prize = MakePrize(row);
    // One filled bonus slot is enough, and a row adds its item once even if all three are filled.
    // The same prize may also be in the showcase.
    if (prize.EnableBonusItem01() || prize.EnableBonusItem02() || prize.EnableBonusItem03()) {
      gacha.enableBonusItemIdList.push_back(prize.itemId);
    }
  }
}

}  // namespace

// Rebuilds the static tables and resets what was derived from the old ones: the ceiling counts
// return to 0 and the fetched rates are dropped. The listed packs are left alone and keep their
// old static records until the next list answer.
void DataManagerGacha::InitializeMstData(const MstManager& mstManager) {
  gachaStaticDataMap_.clear();
  gachaDynamicGachaGroupList_.clear();
  probabilityDataList_.clear();
  // Grouped by gacha once, so the loop below need not search the whole tables for each gacha.
  const RowGroups types(mstManager.GetMst<MstGachaTypeData>(), &MstGachaTypeData::gachaId);
  const RowGroups prizes(mstManager.GetMst<MstGachaItemData>(), &MstGachaItemData::gachaId);
  const auto discounts = IndexRows(mstManager.GetMst<MstGachaDiscData>(), &MstGachaDiscData::discountId);
  for (const auto& row : mstManager.GetMst<MstGachaData>()) {
    const auto gacha = MakeShared<GachaStaticData>(*row);
    gacha->typeDataList = Select(
        types[row->gachaId], [&](const auto& type) { return MakeType(*type, ValueOr(discounts, type->discountId)); });
    SortBy(gacha->typeDataList, &GachaStaticTypeData::gachaType);
    SetPrizes(*gacha, prizes[row->gachaId]);
    // `try_emplace` keeps the first record if an id occurs twice.
    gachaStaticDataMap_.try_emplace(row->gachaId, gacha);
    // Later gachas of the same group find the entry already there and share it.
    gachaDynamicGachaGroupList_.try_emplace(row->gachaGroupId, DynamicGachaGroup{row->gachaGroupId});
  }
  // A second pass, because a step's predecessor may come later in the table and would have no
  // record yet. A row 12 whose parent is 11 sets the next step of 11 to 12; a parent without a
  // record is skipped, and if two rows name the same parent, the later one wins.
  for (const auto& row : mstManager.GetMst<MstGachaData>()) {
    if (const auto previous = ValueOr(gachaStaticDataMap_, row->stepParentGachaId)) {
      previous->stepNextGachaId = row->gachaId;
    }
  }
}
