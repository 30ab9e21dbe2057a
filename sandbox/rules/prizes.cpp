/*
 * Hands out a reward and builds the result that the player is shown for it. Both functions first
 * turn a lottery item into what it draws and call themselves with that, so an entry may itself be
 * a lottery item. GrantPrizeOrKeep then checks for room and passes on to GrantPrize, which checks
 * none.
 */
#include "sandbox/rules/prizes.h"

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_item.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {

GachaResult GrantPrize(Call& call, int itemId, int count) {
  MasterData& master = call.server.master;
  const ItemDef::Kind kind = ItemDef::Id2Kind(itemId);
  if (kind == ItemDef::Kind::LOTTERY_ITEM) {
    const auto lineup = master.All(&MstItemLotteryLineup::lotteryItemId, itemId);
    const MstItemLotteryLineup& drawn = DrawWeighted(call, lineup, &MstItemLotteryLineup::ratio);
    // One draw serves the whole count: 3 lottery items that draw an entry of 5 give 15 of it.
    return GrantPrize(call, drawn.itemId, drawn.itemNum * count);
  }

  GachaResult prize{.item_id = itemId, .item_num = count, .is_new = Grant(call, itemId, count)};
  if (kind == ItemDef::Kind::PHOTO) prize.photo_id = call.GetHoldings().last_serial;
  if (kind == ItemDef::Kind::CHARA && !prize.is_new) {
    const int duplicate = master.At(&MstCharaData::id, itemId).duplicateItemId;
    prize.rep_flg = 1;
    prize.rep_item_list.emplace().push_back({duplicate, count, Grant(call, duplicate, count)});
  }
  return prize;
}

std::optional<GachaResult> GrantPrizeOrKeep(Call& call, int itemId, int count, const std::string& label) {
  const ItemDef::Kind kind = ItemDef::Id2Kind(itemId);
  if (kind == ItemDef::Kind::LOTTERY_ITEM) {
    // What was drawn decides whether it fits.
    const auto lineup = call.server.master.All(&MstItemLotteryLineup::lotteryItemId, itemId);
    const MstItemLotteryLineup& drawn = DrawWeighted(call, lineup, &MstItemLotteryLineup::ratio);
    // From here on only the drawn item counts, so the box keeps that and not a chance to draw
    // again.
    return GrantPrizeOrKeep(call, drawn.itemId, drawn.itemNum * count, label);
  }
  if (kind != ItemDef::Kind::CHARA && !HasRoom(call, itemId, count)) {
    SendToPresentBox(call, itemId, count, label);
    return std::nullopt;
  }
  return GrantPrize(call, itemId, count);
}

}  // namespace sandbox
