/*
 * Judges purchases, words a goods' limits and orders a shop's goods purely from the arguments,
 * keeping no state between calls. ItemBuyCheck answers for a single purchase and CalcBuyItemMax
 * for how many fit at once; both take the room to hold from GetUserHaveMaxNum. StepBuyCount and
 * SliderBuyCount turn button and slider input into a count measured against that maximum.
 */
#include "shop/buy/shop_buy_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "core/prj_util.h"
#include "data/item/item_def.h"
#include "engine/base/collections.h"

namespace shop {
namespace {

using Reason = ItemBuyCheckResult::Reason;
using ItemDef::Id2Kind;
using ItemDef::Kind;

// A quotient whose divisor is 0 counts as 0.
std::int64_t Quotient(std::int64_t dividend, std::int64_t divisor) { return divisor == 0 ? 0 : dividend / divisor; }

}  // namespace

// The first failing test gives the reason, so the order matters: a locked goods reports its lock
// even when it is also sold out or too dear. Currency and room are tested for one purchase only.
ItemBuyCheckResult ItemBuyCheck(const ShopData::ItemOne* goods, const ShopHoldings& holdings) {
  if (!goods) return {};
  const auto refused = [](Reason reason) { return ItemBuyCheckResult{.isBuy = false, .ngReason = reason}; };
  if (goods->isLockByTime) return refused(Reason::BEFORE_START_TIME);
  if (goods->isLockByQuest) return refused(Reason::NO_CLAER_QUEST);
  if (goods->isLockByMission) return refused(Reason::NO_CLAER_MISSION);
  if (goods->isSoldout()) return refused(Reason::SHOP_SOLDOUT);
  if (holdings.GetUserHaveNum(goods->priceItemId) < goods->priceItemNum) return refused(Reason::SHOP_MONEY_LACK);
  if (isOverUserHaveMaxNum(goods->itemId, goods->itemNum, holdings)) return refused(Reason::STACK_MAX);
  return {.isBuy = true, .ngReason = Reason::INVALID};
}

std::string NgReasonText(Reason reason, bool isCharaItem) {
  switch (reason) {
    case Reason::SHOP_SOLDOUT:
      return isCharaItem ? "無法再進行兌換" : "已售完";
    case Reason::SHOP_MONEY_LACK:
      return "道具不足";
    case Reason::STACK_MAX:
      return "無法再持有該道具";
    default:
      return "";
  }
}

// The result is a total, not the room left. For photos the limit is shared by all of them: with a
// limit of 100, 95 kept and 3 of this one, it is 100 + 3 - 95 = 98, which leaves room for 5.
int GetUserHaveMaxNum(int itemId, int replaceBeforeItemId, const ShopHoldings& holdings) {
  switch (Id2Kind(itemId)) {
    case Kind::CLOTHES:
      return holdings.GetUserHaveNum(itemId) + 1;
    case Kind::PHOTO:
      return holdings.PhotoStockLimit() + holdings.GetUserHaveNum(itemId) - holdings.PhotoCount();
    default:
      break;
  }
  // A coin that stands for clothes is capped at the coins those clothes yield on top of what is
  // held, not at the stack maximum.
  if (Id2Kind(replaceBeforeItemId) == Kind::CLOTHES) {
    return holdings.GetUserHaveNum(itemId) + holdings.ReplaceItemNum(replaceBeforeItemId);
  }
  return holdings.GetStackMax(itemId);
}

// Reaching the maximum exactly is allowed. The sum is widened first so that a large count cannot
// overflow int.
bool isOverUserHaveMaxNum(int itemId, int addNum, const ShopHoldings& holdings) {
  return static_cast<std::int64_t>(holdings.GetUserHaveNum(itemId)) + addNum > GetUserHaveMaxNum(itemId, 0, holdings);
}

// The smallest of three bounds wins. With room for 25, 10 items a purchase, 4 exchanges left and
// 900 currency at a price of 200, they are 2, 4 and 4, so the result is 2.
int CalcBuyItemMax(const ShopData::ItemOne* itemData, const ShopData::ItemOne* replaceBeforeItemData,
                   const ShopHoldings& holdings) {
  if (!itemData) return 0;
  const int replaced = replaceBeforeItemData ? replaceBeforeItemData->itemId : 0;
  const std::int64_t room = static_cast<std::int64_t>(GetUserHaveMaxNum(itemData->itemId, replaced, holdings)) -
                            holdings.GetUserHaveNum(itemData->itemId);
  const std::int64_t byHolding = Quotient(room, itemData->itemNum);
  // A limit below 1 means that the goods has none.
  const std::int64_t byLimit =
      itemData->maxChangeNum < 1 ? BUY_COUNT_MAX : itemData->maxChangeNum - itemData->nowChangeNum;
  // What costs nothing sets no bound by currency.
  const std::int64_t byCurrency =
      itemData->priceItemNum == 0 ? BUY_COUNT_MAX
                                  : Quotient(holdings.GetUserHaveNum(itemData->priceItemId), itemData->priceItemNum);
  const std::int64_t least = std::min({byHolding, byLimit, byCurrency, std::int64_t{BUY_COUNT_MAX}});
  // Holding more than the maximum makes the room negative, hence the floor of 0.
  return static_cast<int>(std::max<std::int64_t>(least, 0));
}

// A step past either end wraps and is not cut to fit: from 8 of 10, a step of 5 gives 1, not 10.
int StepBuyCount(int buyCount, int buyMax, int step) {
  const int next = buyCount + step;
  if (next > buyMax) return 1;
  if (next < 1) return buyMax;
  return next;
}

// Fractions are dropped: with a maximum of 10 and the slider at 0.37 of 1, 3.7 becomes 3.
int SliderBuyCount(int buyMax, float value, float sliderMax) {
  const float share = sliderMax == 0 ? 0.0F : static_cast<float>(buyMax) * value / sliderMax;
  return static_cast<int>(std::trunc(std::max(share, 1.0F)));
}

std::string SoldMarkText(bool isCharaItem) { return isCharaItem ? "已兌換" : "已售完"; }

std::string BuyInfoText(const ShopData::ItemOne& goods, const GoodsDeadline& deadline, bool isCharaItem) {
  const int remaining = goods.maxChangeNum - goods.nowChangeNum;
  if (goods.maxChangeNum != 0 && remaining < 1) return isCharaItem ? "無法再進行兌換" : "已售完";
  std::string text = remaining > 0 && goods.maxChangeNum != 0 ? "還有" + std::to_string(remaining) + "次" : "";
  std::optional<DateTime> until = deadline.goodsEnd;
  // The earlier of the two ends counts. A reset that comes before it replaces the date with the
  // reset prefix; on a tie the date is shown.
  if (deadline.shopEnd && (!until || *deadline.shopEnd < *until)) until = deadline.shopEnd;
  if (goods.resetTime && (!until || *until > *goods.resetTime)) return goods.resetInfoPrefix + text;
  if (until) text += " " + std::to_string(until->Month()) + "/" + std::to_string(until->Day()) + "截止";
  return text;
}

std::string UnlockTimeText(DateTime startTime) {
  return fmt::format("{}/{}/{} {:02}:{:02}之後", startTime.Year(), startTime.Month(), startTime.Day(), startTime.Hour(),
                     startTime.Minute());
}

void SortOneDataList(ShopData& shop, const NameOfItem& nameOf) {
  if (shop.SortType != ShopData::Sort::Name) return;
  auto& goods = shop.oneDataList;
  // The passes run from the least to the most important key, so each must keep the order of
  // entries it finds equal; swapping two passes changes the result.
  PrjUtil::InsertionSort(goods, [](const auto& a, const auto& b) { return a->goodsId - b->goodsId; });
  PrjUtil::InsertionSort(goods, [](const auto& a, const auto& b) { return a->itemId - b->itemId; });
  PrjUtil::InsertionSort(goods, [&nameOf](const auto& a, const auto& b) {
    return PrjUtil::CompareByName(nameOf(a->itemId), nameOf(b->itemId));
  });
  PrjUtil::IsPriorityZeroSort(shop);
  SortBy(goods, [](const Shared<ShopData::ItemOne>& one) { return one->isSoldout(); });
}

}  // namespace shop
