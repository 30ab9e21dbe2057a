// The texts and marks of the tree house's social side, as plain rules: stamp pictures, follow marks, ranking marks,
// the period lines and the received-stamps window's headline. Other players' names go through EscapeMarkup here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tree_house/tree_house_social.h"
#include "engine/base/date_time.h"
#include "engine/base/enums.h"

namespace treehouse {

// The picture of a stamp: at least two digits.
std::string stampIcon(int stampId);

// The sprite of "Mark_Friend": 1 both follow, 2 only the other follows the player, 3 only the player follows; 0 hides.
int FollowMarkSprite(bool isReceiveFollow, bool isSendFollow);

// The node of a ranking row that shows its place.
NAMED_ENUM(RankMark, Rank_1, Rank_2, Rank_3, Rank_4_10, Rank_11_100, Rank_101_200);
RankMark RankMarkOf(int rankingNo);

// The last seven whole days before today, after a label such as "限定期間　".
std::string WeekPeriodText(std::string_view label, DateTime now);
std::string LastUpdateText(DateTime now);
std::string PublicTypeText(TreeHousePublicInfo::PublicType type);
// A stamp-history row: "在3小時之前已送出".
std::string StampHistoryText(TreeHouseSocialUser::StampActionType type, DateTime actionTime, DateTime now);

// The received-stamps window's headline (after "已獲得") and note line. `listed` counts the log's entries.
struct ReceivedHeadline {
  std::string headline;
  std::string note;
};
ReceivedHeadline ReceivedHeadlineOf(std::int64_t receiveStampNum, int listed, bool batteryGained);
// A received-stamp row's sender and time; the owned batteries of a battery row.
std::string ReceivedFromText(std::string_view userName);
std::string ReceivedTimeText(DateTime receiveTime);
std::string OwnedBatteriesText(std::int64_t owned);

}  // namespace treehouse
