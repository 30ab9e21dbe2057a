// PvpStaticData: the master side of one PvP season: its period, ranks, bonus tables and defence rewards.
#pragma once

#include <string>
#include <vector>

#include "data/item/item_data.h"
#include "data/mst/mst_pvp.h"
#include "data/period.h"

struct PvpRankInfo {
  int id = 0;
  int pointRangeLow = 0;
  std::string rankName;
  std::string rankIcon;
  Shared<PvpRankInfo> nexRankInfo;  // Empty for the top rank.
  std::vector<ItemData> rewardItemList;
};

struct PvpStaticData {
  MEMBER_ENUM(Type, INVALID, NORMAL, SPECIAL);

  // A placeholder, for a battle whose season is not held.
  static Shared<PvpStaticData> MakeDummy(int id);

  // Makes rankInfoList from rankMstList.
  void BuildRanks();

  bool IsOpenAt(DateTime time) const { return IsWithin(time, seasonStartTime, seasonEndTime); }
  // Empty below the lowest rank.
  Shared<PvpRankInfo> GetPvpRankInfoByPoint(int point) const;
  Shared<PvpRankInfo> GetPvpRankInfoByRankId(int id) const;
  // The ranks that rising points pass through, the starting rank included.
  std::vector<Shared<PvpRankInfo>> GetPvpRankInfoByPointRange(int pointLow, int pointHigh) const;

  Type type{};
  int seasonId = 0;
  MstRow<MstPvpData> baseData;
  // Each ascends: by rank id, wins, turns, strength and wins.
  MstRows<MstPvpRankData> rankMstList;
  std::vector<Shared<PvpRankInfo>> rankInfoList;
  MstRows<MstPvpWinningBonusData> winningBonusList;
  MstRows<MstPvpTurnBonusData> turnBonusList;
  MstRows<MstPvpOppBonusData> oppBonusList;
  MstRows<MstPvpDefenseData> pvpDefenseList;
  DateTime seasonStartTime;
  DateTime seasonEndTime;
  int pvpServerId = 0;  // Names the definition, which several seasons may share.
  int rewardItemId = 0;
  int spBattleTurnNum = 0;
  int spEventId = 0;
};

// The filled slots of a rank or defence row.
template <class Row>
std::vector<ItemData> PvpRewardItems(const Row& row) {
  std::vector<ItemData> items;
  for (const ItemInput& slot : FilledSlots({{row.itemId00, row.itemNum00},
                                            {row.itemId01, row.itemNum01},
                                            {row.itemId02, row.itemNum02},
                                            {row.itemId03, row.itemNum03},
                                            {row.itemId04, row.itemNum04}})) {
    items.emplace_back(slot.itemId, slot.num);
  }
  return items;
}
