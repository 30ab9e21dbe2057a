// The rules of buying in an exchange shop, apart from the windows that show them: whether a goods can be bought, how
// much of an item the player may hold, how many can be bought at once, and the texts of a goods' limits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/shop/shop_data.h"
#include "engine/base/date_time.h"
#include "engine/base/enums.h"

namespace shop {

// Counted as 9,999,999 at most.
inline constexpr int BUY_COUNT_MAX = 9'999'999;

// What the rules need to know of the player and the item tables. The screen answers from the data root, the tests
// from a table.
class ShopHoldings {
 public:
  virtual ~ShopHoldings() = default;
  // Photos by their photo item id, accessories by their item id, any other item by its count.
  virtual int GetUserHaveNum(int itemId) const = 0;
  // The item table's stack maximum.
  virtual int GetStackMax(int itemId) const = 0;
  // The photos the player may keep, and those kept now.
  virtual int PhotoStockLimit() const = 0;
  virtual int PhotoCount() const = 0;
  // The clothes coins that owned clothes are exchanged for; 0 for no clothes.
  virtual int ReplaceItemNum(int clothesId) const = 0;
};

struct ItemBuyCheckResult {
  // Tested in this order; the first that holds is the reason.
  MEMBER_ENUM(Reason, INVALID, SHOP_SOLDOUT, SHOP_MONEY_LACK, STACK_MAX, BEFORE_START_TIME, NO_CLAER_QUEST,
              NO_CLAER_MISSION);

  bool IsLockNgReason() const {
    return ngReason == Reason::BEFORE_START_TIME || ngReason == Reason::NO_CLAER_QUEST ||
           ngReason == Reason::NO_CLAER_MISSION;
  }
  bool operator==(const ItemBuyCheckResult&) const = default;

  bool isBuy = false;
  Reason ngReason = Reason::INVALID;
};

// Without goods the result is INVALID and nothing can be bought.
ItemBuyCheckResult ItemBuyCheck(const ShopData::ItemOne* goods, const ShopHoldings& holdings);
// The text under the disabled buy button.
std::string NgReasonText(ItemBuyCheckResult::Reason reason, bool isCharaItem);

// The most of the item that the player may hold; `replaceBeforeItemId` names the clothes that a clothes coin stands
// for, or is 0.
int GetUserHaveMaxNum(int itemId, int replaceBeforeItemId, const ShopHoldings& holdings);
bool isOverUserHaveMaxNum(int itemId, int addNum, const ShopHoldings& holdings);

// How many purchases at once the limit, the room to hold and the currency allow, from 0 to BUY_COUNT_MAX. A goods that
// costs nothing is bounded by the other two alone.
int CalcBuyItemMax(const ShopData::ItemOne* itemData, const ShopData::ItemOne* replaceBeforeItemData,
                   const ShopHoldings& holdings);

// The quantity buttons: plus past the maximum starts at 1 again, minus below 1 at the maximum.
int StepBuyCount(int buyCount, int buyMax, int step);
// Where the slider puts the count: at least 1.
int SliderBuyCount(int buyMax, float value, float sliderMax);

// The line under a goods' name: what is left of its limit, and until when.
struct GoodsDeadline {
  std::optional<DateTime> goodsEnd;
  std::optional<DateTime> shopEnd;
};
std::string BuyInfoText(const ShopData::ItemOne& goods, const GoodsDeadline& deadline, bool isCharaItem);
// The sold mark's text and the limit text of a sold-out goods.
std::string SoldMarkText(bool isCharaItem);

// The condition line of a goods that opens later: "2026/7/1 09:00之後".
std::string UnlockTimeText(DateTime startTime);

// The order of a shop's goods on screen. Only a shop sorted by name is changed: by name, then item id, then goods id,
// goods of priority 0 behind the others, and sold-out goods last.
using NameOfItem = std::function<std::string(int itemId)>;
void SortOneDataList(ShopData& shop, const NameOfItem& nameOf);

}  // namespace shop
