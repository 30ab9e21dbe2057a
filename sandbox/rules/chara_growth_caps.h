// The limits of a friend's miracle, bond and photo pockets, and the rank items she still needs: what the growth
// endpoints check before they charge anything.
#pragma once

#include <vector>

#include "data/mst/mst_chara.h"

namespace sandbox {

inline constexpr int kMiracleTop = 5;
// Bond levels above this are reached only through releases of the cap.
inline constexpr int kOrdinaryBondTop = 6;
inline constexpr int kBondReleaseItemId = 17101;
inline constexpr int kBondReleaseItemNum = 1;
inline constexpr int kLargeStardustItemId = 30104;
inline constexpr int kSmallStardustItemId = 30119;

// Her miracle may rise while it is below this: her bond level, and never above the top.
int MiracleCap(int bondLevel);

// The highest bond level up to the ordinary top that the table `levelId` has a row for; 1 when it has none.
int OrdinaryBondMax(const std::vector<MstCharaKizunaLevelData>& levels, int levelId);
// Her bond cap: the ordinary one, raised by her releases once she has reached it.
int BondCap(int ordinaryMax, int bondLevel, int releases);
// Whether the table `levelId` has a bond level above `cap`, for a release to open.
bool HasBondLevelAbove(const std::vector<MstCharaKizunaLevelData>& levels, int levelId, int cap);

// The rank items that the ranks above `rank` of the table `rankId` still take.
int RankItemsToKeep(const std::vector<MstCharaRankData>& ranks, int rankId, int rank);

}  // namespace sandbox
