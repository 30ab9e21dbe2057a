// A co-op event's shared hills: every player's points, the pool's that grow as the clock runs, the levels that go up
// at the event's reset time, the rankings taken at fixed hours, the hard quests' windows, and the bonus map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/mst/mst_event.h"
#include "engine/base/record.h"

namespace sandbox {

// One player's points on a map at its present level.
struct CoopPoints {
  int friend_id = 0;
  std::int64_t points = 0;
  RECORD(friend_id, points);
};

// The players' points when a ranking was taken; the pool's are known from the time.
struct CoopSnapshot {
  std::int64_t target_time = 0;
  std::vector<CoopPoints> players;
  RECORD(target_time, players);
};

// Who of the players cleared a hard quest within its window.
struct CoopHardClears {
  std::int64_t start = 0;
  std::vector<int> friend_ids;
  RECORD(start, friend_ids);
};

struct CoopMap {
  int map_id = 0;
  int level = 1;
  // When the present level began.
  std::int64_t level_start = 0;
  std::vector<CoopPoints> players;
  std::vector<CoopSnapshot> rankings;
  std::vector<CoopHardClears> hard_clears;
  RECORD(map_id, level, level_start, players, rankings, hard_clears);
};

// A player's gain, for the ticker.
struct CoopGain {
  std::string user_name;
  int map_id = 0;
  int point = 0;
  std::int64_t time = 0;
  RECORD(user_name, map_id, point, time);
};

struct CoopWorld {
  int event_id = 0;
  // Up to when the resets and rankings have been applied.
  std::int64_t checked = 0;
  std::vector<CoopMap> maps;
  std::vector<CoopGain> gains;
  RECORD(event_id, checked, maps, gains);
};

namespace coop {

inline constexpr int kColourMaps = 6;
inline constexpr int kRankedPlayers = 20;
// Rankings are taken every six hours of the wall clock.
inline constexpr int kRankingHours = 6;
// The latest rankings that an answer lists.
inline constexpr int kListedRankings = 4;
inline constexpr int kRewardTypeRelease = 3;

// The pool player `member`'s points on the colour map `mapIndex` after `elapsed` milliseconds of a level.
std::int64_t PoolPoints(int mapIndex, int member, std::int64_t elapsed);
// How many times the pool has cleared a hard quest `elapsed` milliseconds into its window.
int PoolHardClears(std::int64_t elapsed);
// The first reset (at the time of day `resetTime`, "HH:mm:ss" of the wall clock) after `after`, up to `until`.
std::optional<std::int64_t> NextReset(std::int64_t after, std::int64_t until, const std::string& resetTime);
// The ranking hours after `after` up to `until`.
std::vector<std::int64_t> RankingTimes(std::int64_t after, std::int64_t until);
// The points of the level's ReleaseReward, which clears it; none for a level without one.
std::optional<std::int64_t> ReleasePoints(const std::vector<ORVFW::Mst::MstEventCoopConditionData>& conditions,
                                          int mapId, int level);
// How a hard quest's window ended for a player: 1 timed out, 2 reached by all, 3 reached with the player's own clear.
int HardQuestEndType(int clears, int goal, bool clearedByPlayer);

}  // namespace coop
}  // namespace sandbox
