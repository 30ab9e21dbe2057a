/*
 * Builds shop and goods records from master rows, joined for goods with the server's purchase
 * count. Dates are converted once here, and whatever depends on the current time is fixed at
 * construction. A record that outlives its reset period therefore keeps the old resetTime until it
 * is built anew.
 */
#include "data/shop/shop_data.h"

#include <array>

#include "core/prj_util.h"
#include "data/shop/reset_period.h"

namespace {

constexpr int kYearsToNever = 10;

struct Reset {
  int resetType;
  ResetPeriod period;
  const char* prefix;
};
constexpr auto kResets = std::to_array<Reset>(
    {{2, ResetPeriod::kDay, "本日"}, {3, ResetPeriod::kWeek, "本週"}, {4, ResetPeriod::kMonth, "本月"}});

// Compares calendar years only: seen from any day in 2020, an end in 2030 still counts as an end,
// and one in 2031 does not.
bool NeverEnds(DateTime endTime) { return endTime.Year() - TimeManager::Now().Year() > kYearsToNever; }

}  // namespace

// Members are set in the order of their declaration. IsInfinitie needs endTime before it, and the
// two source handles must come last, because moving them empties the parameters that the other
// members read.
ShopData::ItemOne::ItemOne(MstRow<MstShopItemData> mst, Shared<Protocol::ShopItemInfo> server)
    : goodsId(mst->goodsId),
      itemId(mst->itemId),
      itemNum(mst->itemNum),
      priceItemId(mst->priceItemId),
      priceItemNum(mst->priceItemNum),
      maxChangeNum(mst->maxChangeNum),
      nowChangeNum(server->changeNum),
      dispType(static_cast<DispType>(mst->dispType)),
      disptypeTargetitemId(mst->disptypeTargetitemId),
      disptypeTargetitemId02(mst->disptypeTargetitemId2),
      priority(mst->priority),
      openQuestOneId(mst->openQuestOneId),
      openQuestOneIdText(mst->openQuestOneText),
      openMissionId(mst->openMissionId),
      notOpenDispFlag(mst->notOpenDispFlg != 0),
      startTime(PrjUtil::ConvertTimeToDateTime(mst->startTime)),
      endTime(PrjUtil::ConvertTimeToDateTime(mst->endTime)),
      IsInfinitie(NeverEnds(endTime)),
      mstData(std::move(mst)),
      serverData(std::move(server)) {
  // Reads mstData, as mst has been moved from by now. A reset type outside the table leaves
  // resetTime without a value and the prefix empty.
  for (const Reset& reset : kResets) {
    if (reset.resetType != mstData->resetType) continue;
    resetTime = EndOfPeriod(reset.period, TimeManager::Now());
    resetInfoPrefix = reset.prefix;
  }
}

ShopData::ShopData(const MstShopData& mst)
    : shopId(mst.shopId),
      shopName(mst.shopName),
      category(static_cast<Category>(mst.category)),
      shopCharaId(mst.shopCharaId),
      bannerImageName(mst.bannerImagePath),
      priority(mst.priority),
      SortType(static_cast<Sort>(mst.sortType)),
      startTime(PrjUtil::ConvertTimeToDateTime(mst.startTime)),
      endTime(PrjUtil::ConvertTimeToDateTime(mst.endTime)),
      IsInfinitie(NeverEnds(endTime)) {}
