// The exchange shops' goods as the server sees them: which are offered now, which are still locked, and how often the
// player has bought each in its present period.
#pragma once

#include "data/mst/mst_shop.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// The goods is offered now: its shop is open, and so is the goods, or it is listed as locked until it opens.
bool IsListed(Call& call, const MstShopItemData& goods);
// Not yet begun, or behind a quest or a mission that the player has not cleared.
bool IsLocked(Call& call, const MstShopItemData& goods);
// The purchases since the goods' count last started anew.
int BoughtInPeriod(Call& call, const MstShopItemData& goods);

}  // namespace sandbox
