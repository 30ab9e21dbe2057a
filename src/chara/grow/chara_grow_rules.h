// The growth screen's rules as plain functions: the list's rows and paging and the maximum and coin cases of the
// tabs. The panel's total is the board's rule, PelkaBoardRules::StatusWithBoard.
#pragma once

#include <optional>
#include <string>

#include "chara/grow/sel_chara_grow_tab.h"
#include "data/chara/chara_pack_data.h"

namespace chara_grow {

inline constexpr int kListColumns = 3;
inline constexpr int kCoinItemId = 30101;
inline constexpr int kMiracleMax = 5;

// Rows of the list for that many friends: always one more than the full rows.
int ListRows(int count);

// The entry that an arrow leads to from `position` (-1 when the current friend is not listed) among `count`
// entries; none for an empty list.
std::optional<int> NeighbourPosition(int position, int count, bool right);

// The maximum text of the wild-release, rank-up and miracle tabs, when their growth is exhausted.
std::optional<std::string> WildMaxInfo(const CharaPackData& chara);
std::optional<std::string> RankMaxInfo(const CharaPackData& chara);
std::optional<std::string> MiracleMaxInfo(const CharaPackData& chara);

// "30/40", with the owned count in red when it falls short: "<color=#FF0000FF>30</color>/40".
std::string OwnedOfNeeded(int owned, int needed);

// "-" for nothing to pay.
std::string NeedGoldText(int gold);

// The tab's line and left button on the tabs that are not built yet.
std::string FixedTabInfoText(TabType tab);

}  // namespace chara_grow
