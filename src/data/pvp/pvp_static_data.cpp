/*
 * Builds a season's chain of ranks and finds ranks by points or id. The point look-ups share
 * RankIndex, which relies on the lower bounds ascending along the list.
 */
#include "data/pvp/pvp_static_data.h"

#include "engine/base/collections.h"

namespace {

// -1 below the lowest rank.
int RankIndex(const std::vector<Shared<PvpRankInfo>>& ranks, int point) {
  // Walks down from the top rank and ignores upper bounds, so points above the last range stay in
  // the top rank.
  int index = Count(ranks) - 1;
  while (index >= 0 && ranks[index]->pointRangeLow > point) --index;
  return index;
}

}  // namespace

void PvpStaticData::BuildRanks() {
  rankInfoList.clear();
  for (const auto& row : rankMstList) {
    const auto rank = Share(PvpRankInfo{.id = row->pvpRankId,
                                        .pointRangeLow = row->pvpPointMin,
                                        .rankName = row->pvpRankName,
                                        .rankIcon = row->pvpRankIcon,
                                        .rewardItemList = PvpRewardItems(*row)});
    // Linking backwards leaves the last rank without a successor.
    if (!rankInfoList.empty()) rankInfoList.back()->nexRankInfo = rank;
    rankInfoList.push_back(rank);
  }
}

Shared<PvpRankInfo> PvpStaticData::GetPvpRankInfoByPoint(int point) const {
  const int index = RankIndex(rankInfoList, point);
  return index < 0 ? nullptr : rankInfoList[index];
}

Shared<PvpRankInfo> PvpStaticData::GetPvpRankInfoByRankId(int id) const {
  return FirstWhere(rankInfoList, [id](const auto& rank) { return rank->id == id; });
}

std::vector<Shared<PvpRankInfo>> PvpStaticData::GetPvpRankInfoByPointRange(int pointLow, int pointHigh) const {
  const int low = RankIndex(rankInfoList, pointLow);
  const int high = RankIndex(rankInfoList, pointHigh);
  // With ranks from 0, 100 and 200, going from 50 to 250 returns all three; falling points return
  // nothing.
  if (low < 0 || high < low) return {};
  return {rankInfoList.begin() + low, rankInfoList.begin() + high + 1};
}
