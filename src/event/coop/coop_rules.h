// The rules of the co-op panel's views, apart from their widgets: what a point, an arrow, a rank badge and the side
// panels' lines show for a record of the shared points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/event/coop_data.h"
#include "data/event/event_data.h"
#include "engine/base/date_time.h"
#include "engine/base/shared.h"

namespace CoopRules {

// A colour point's look for its progress (clamped to 1): complete, and the aura clip while the map is half done.
struct PointLook {
  float fill = 0;
  bool complete = false;
  // "1" from half way, "2" from three quarters; none below half or once complete.
  std::optional<std::string> auraClip;
};
PointLook PointLookOf(float progressRate);

// The rank badge of a ranking row.
enum class RankBadge { kFirst, kSecond, kThird, kFourToTen, kElevenOn, kNone };
RankBadge RankBadgeOf(int rank);

// The arrows of the rankings: the left one leads to older rankings, the right one to newer.
struct Arrows {
  bool left = false;
  bool right = false;
  bool operator==(const Arrows&) const = default;
};
Arrows ArrowsOf(int index, int count);
// One step of the arrows (+1 older, -1 newer), wrapped within the rankings; 0 without any.
int StepRankingIndex(int index, int step, int count);
// The index kept after a refresh that brought `count` rankings: within them, 0 without any.
int ClampRankingIndex(int index, int count);
// Newest first, in place: the rows read the list in this order.
void SortRankingsNewestFirst(std::vector<CoopData::MapInfo::RankingInfo>& rankings);
// "2024/03/05 14時 排行".
std::string RankingTitle(DateTime rankedTime);

// The first condition of the map above its total, in the given order; none once all are reached.
Shared<CoopConditionData> NextCondition(const std::vector<Shared<CoopConditionData>>& conditions,
                                        std::int64_t totalPoint);
// The points still missing to the condition, a whole number however large; "-" without one.
std::string PointsToNextText(const CoopConditionData* next, std::int64_t totalPoint);

// "3/1 ～ 至 3/15 14:59 ", with the years when the period is not all within now's year.
std::string TermText(DateTime start, DateTime end, DateTime now);
// The end of the bonus map's day: the reset time of day on the fetch's date, or the next day once that has passed.
DateTime BonusLimit(DateTime infoGetTime, DateTime resetTime);
// The hard quest's remaining time without its leading "還有".
std::string HardQuestTimeText(DateTime now, DateTime end);
// One line of the ticker; the player's name is shown as written, never as markup.
std::string DispLogText(std::string_view userName, std::string_view mapName, int point);

// The how-to-play pictures: the event's own, by sort and then by kind (pick-ups first when asked), else the defaults.
std::vector<std::string> TipsFilePaths(const EventData* event, bool isPriorityPickup);

}  // namespace CoopRules
