// What the shops have on offer, and the exchanges in them.
#include <cstdint>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_shop.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/shop_goods.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

using ItemDef::Id2Kind;
using ItemDef::Kind;

// Lists the goods on offer with the player's purchases in the current period, and carries out
// exchanges. Both handlers use IsListed and BoughtInPeriod, so a purchase is judged by the same
// rules as the list. A purchase settles its price and what will really be handed over, then
// charges, grants, and writes the record that later counts rely on.
void OnShopList(Call& call, const ShopListRequest&, ShopListResponse& response) {
  for (const MstShopItemData& goods : call.server.master.Rows<MstShopItemData>()) {
    if (!IsListed(call, goods)) continue;
    response.infoList.push_back({.goodsId = goods.goodsId, .changeNum = BoughtInPeriod(call, goods)});
  }
}
SERVE(ShopList);

void OnShopBuy(Call& call, const ShopBuyRequest& request, ShopBuyResponse&) {
  const MstShopItemData* goods = call.server.master.Find(&MstShopItemData::goodsId, request.goodsId);
  Require(goods && IsListed(call, *goods), "此商品目前沒有販售");
  Require(!IsLocked(call, *goods), "此商品尚未開放兌換");
  Require(request.goodsNum >= 1, "數量不正確");
  const int bought = BoughtInPeriod(call, *goods);
  // A maximum of 0 means no limit. With a limit of 5 and 3 bought, 2 more pass and 3 are refused.
  // The sum is made in 64 bits so that a huge goodsNum cannot wrap around and pass.
  Require(goods->maxChangeNum == 0 || std::int64_t{bought} + request.goodsNum <= goods->maxChangeNum,
          "已超過兌換次數上限");
  const std::int64_t price = std::int64_t{goods->priceItemNum} * request.goodsNum;
  Require(price <= CountOf(call.GetHoldings(), goods->priceItemId), "道具不足");

  // Clothes that are owned already come as clothes coins.
  int itemId = goods->itemId;
  std::int64_t count = std::int64_t{goods->itemNum} * request.goodsNum;
  // The coins are per piece: clothes with a replaceItemNum of 50, bought twice, give 100 coins.
  if (Id2Kind(itemId) == Kind::CLOTHES && CountOf(call.GetHoldings(), itemId) > 0) {
    const MstCharaClothesData& clothes = call.server.master.At(&MstCharaClothesData::id, itemId);
    itemId = ItemDef::ITEM_ID_CLOTH_COIN;
    count = std::int64_t{clothes.replaceItemNum} * request.goodsNum;
  } else if (Id2Kind(itemId) == Kind::CLOTHES) {
    // Clothes not owned yet can only come as a single piece, so itemNum times goodsNum has to be
    // exactly 1.
    Require(count == 1, "無法再持有該道具");
  }
  // Tested after the exchange into coins, so that room is sought for what is really granted.
  Require(HasRoom(call, itemId, count), "無法再持有該道具");

  Charge(call, goods->priceItemId, static_cast<int>(price));
  Grant(call, itemId, static_cast<int>(count));
  auto& records = call.GetAccount().shop.bought;
  ShopItemInfo* record = FindWhere(records, [&](const ShopItemInfo& info) { return info.goodsId == goods->goodsId; });
  if (!record) record = &records.emplace_back(ShopItemInfo{.goodsId = goods->goodsId});
  // Written from the period's count and not added to the old number: if the record says 4 but
  // BoughtInPeriod gave 0, buying 2 stores 2.
  record->changeNum = bought + request.goodsNum;
  record->lastBuyTime = call.now;
  CountForMissions(call, MissionGoal::kShopBuy, request.goodsNum);
}
SERVE(ShopBuy);

}  // namespace
}  // namespace sandbox
