/*
 * Derives growth limits from table rows and the friend's present levels, without changing either.
 */
#include "sandbox/rules/chara_growth_caps.h"

#include <algorithm>

namespace sandbox {

int MiracleCap(int bondLevel) { return std::min(kMiracleTop, bondLevel); }

int OrdinaryBondMax(const std::vector<MstCharaKizunaLevelData>& levels, int levelId) {
  int top = 1;
  for (const MstCharaKizunaLevelData& row : levels) {
    if (row.levelId == levelId && row.level <= kOrdinaryBondTop) top = std::max(top, row.level);
  }
  return top;
}

int BondCap(int ordinaryMax, int bondLevel, int releases) {
  // With an ordinary maximum of 6 and two releases, bond level 5 has cap 6 and bond level 6 has
  // cap 8.
  return bondLevel >= ordinaryMax ? ordinaryMax + releases : ordinaryMax;
}

bool HasBondLevelAbove(const std::vector<MstCharaKizunaLevelData>& levels, int levelId, int cap) {
  // Only the level right after the cap counts; a row further up does not.
  return std::ranges::any_of(
      levels, [&](const MstCharaKizunaLevelData& row) { return row.levelId == levelId && row.level == cap + 1; });
}

int RankItemsToKeep(const std::vector<MstCharaRankData>& ranks, int rankId, int rank) {
  int keep = 0;
  for (const MstCharaRankData& row : ranks) {
    // The present rank's own cost is left out.
    if (row.rankId == rankId && row.rank > rank) keep += row.useCostFragmentNum;
  }
  return keep;
}

}  // namespace sandbox
