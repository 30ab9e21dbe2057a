// Selling items.
#include "net/protocol/item.h"

#include "data/item/item_def.h"
#include "data/mst/mst_item.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {
namespace {

void OnItemSell(Call& call, const ItemSellRequest& request, ItemSellResponse&) {
  for (const Item& sold : request.sell_item_list) {
    const MstItemCommon* row = call.server.master.Find(&MstItemCommon::id, sold.item_id);
    Require(row && row->noSaleFlg == 0 && sold.item_num > 0, "這個道具無法販賣");
    // Widened before the multiplication, so a large count times the price cannot overflow an int.
    const std::int64_t price = std::int64_t{row->salePrice} * sold.item_num;
    // Tested before the item is charged, and for each entry anew, so the coins from earlier
    // entries of the same request count towards the limit.
    Require(price + CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) <= ItemDef::kUnlimitedStack,
            "金幣已達持有上限");
    Charge(call, sold.item_id, sold.item_num);
    Grant(call, ItemDef::ITEM_ID_T_COIN, static_cast<int>(price));
  }
}
SERVE(ItemSell);

}  // namespace
}  // namespace sandbox
