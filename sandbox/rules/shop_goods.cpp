/*
 * Judges a shop's goods by the call's clock, the master tables and the account. IsListed decides
 * whether goods are shown and IsLocked whether they are still barred, so goods shown ahead of
 * their start are listed and locked at once. BoughtInPeriod resets no counter: it passes over a
 * purchase record older than the last restock.
 */
#include "sandbox/rules/shop_goods.h"

#include "sandbox/rules/missions.h"
#include "sandbox/rules/quests.h"
#include "sandbox/state/calendar.h"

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
  // For any other reset type no purchase is too old, so the count never starts anew.
  return 0;
}

bool IsMissionCleared(Call& call, int missionId) {
  for (const MissionRule& rule : OpenMissions(call)) {
    if (rule.id == missionId) return ProgressOf(call.GetAccount(), rule).mission_status >= rule.target;
  }
  // A mission that is not among the open ones counts as not cleared, and its goods stay locked.
  return false;
}

}  // namespace

bool IsListed(Call& call, const MstShopItemData& goods) {
  const MstShopData* shop = call.server.master.Find(&MstShopData::shopId, goods.shopId);
  if (!shop || !IsOpen(*shop, call.now)) return false;
  const auto [start, end] = PeriodOf(goods);
  if (call.now > end) return false;
  return call.now >= start || goods.notOpenDispFlg != 0;
}

bool IsLocked(Call& call, const MstShopItemData& goods) {
  const auto [start, end] = PeriodOf(goods);
  if (call.now < start) return true;
  if (goods.openQuestOneId != 0 && !IsCleared(call, goods.openQuestOneId)) return true;
  return goods.openMissionId != 0 && !IsMissionCleared(call, goods.openMissionId);
}

int BoughtInPeriod(Call& call, const MstShopItemData& goods) {
  const auto* bought = FindWhere(call.GetAccount().shop.bought, [&](const ShopItemInfo& info) {
    return info.goodsId == goods.goodsId && info.lastBuyTime >= LastRestock(goods, call.now);
  });
  return bought ? bought->changeNum : 0;
}

}  // namespace sandbox
