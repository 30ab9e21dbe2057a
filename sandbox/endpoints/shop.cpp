// What the shops have on offer.
#include "data/mst/mst_shop.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/calendar.h"

namespace sandbox {
namespace {

enum class ResetType { kDaily = 2, kWeekly, kMonthly };

// Purchases before this time no longer count toward the limit.
std::int64_t LastRestock(const MstShopItemData& goods, std::int64_t now) {
  switch (static_cast<ResetType>(goods.resetType)) {
    case ResetType::kDaily:
      return StartOfDay(now);
    case ResetType::kWeekly:
      return StartOfWeek(now);
    case ResetType::kMonthly:
      return StartOfMonth(now);
  }
  return 0;
}

void OnShopList(Call& call, const ShopListRequest&, ShopListResponse& response) {
  for (const MstShopItemData& goods : call.server.master.Rows<MstShopItemData>()) {
    if (!IsOpen(goods, call.now)) continue;
    const auto* bought = FindWhere(call.GetAccount().shop.bought, [&](const ShopItemInfo& info) {
      return info.goodsId == goods.goodsId && info.lastBuyTime >= LastRestock(goods, call.now);
    });
    response.infoList.push_back(bought ? *bought : ShopItemInfo{.goodsId = goods.goodsId});
  }
}
SERVE(ShopList);

}  // namespace
}  // namespace sandbox
