// Mission progress. An endpoint tells what the player has done; the answer's assets then carry the missions that moved.
//
//   CountForMissions(call, MissionGoal::kQuestClear, 1, request.quest_id);
#pragma once

#include <optional>

#include "sandbox/frame/call.h"

namespace sandbox {

// The `relType` of a mission's row.
enum class MissionGoal {
  // Deeds, which are counted.
  kLoginDay = 1,
  kQuestClear,
  kCharaLevelUp,
  kPhotoGrow,
  kGachaPull,
  kFurnitureChange,
  kPvpBattle,
  kShopBuy,
  kPicnic,
  kDailyMission,
  // Standings, which are measured.
  kPlayerRank,
  kCharaCount,
  kTotalStatus,
  kCharaLevel,
  kCharaBond,
};

// The `missionType` of a mission's row, and the type under which the characters' missions are asked for.
enum class MissionType { kDaily = 1, kWeekly, kTotal, kEventTotal, kSpecial, kBeginner, kEventDaily, kFriends };

// A row of either mission table.
struct MissionRule {
  int id = 0;
  MissionType type{};
  MissionGoal goal{};
  int subject = 0;  // The one quest or character that counts; 0 for any.
  int target = 0;
  int prerequisite = 0;
  int rewardItemId = 0;
  int rewardItemNum = 0;
  std::int64_t period = 0;  // When the present day or week began; kOnlyPeriod for a mission that never starts anew.
  std::int64_t start = 0;   // When the mission, or the event that it belongs to, opened.
};

// The period of the missions that are done once. Not 0, which the client takes for a mission that the server has not
// listed.
inline constexpr std::int64_t kOnlyPeriod = 1;

// The missions in force; a character's only once she has joined.
std::vector<MissionRule> OpenMissions(Call& call);

// Progress in the present period, with `accept_flg` set once the reward has been claimed.
Mission ProgressOf(const Account& account, const MissionRule& rule);

void CountForMissions(Call& call, MissionGoal deed, int times = 1, int subject = 0);

// Brings the missions about standings up to date. Call it after raising a rank or a level, or granting a character.
void MeasureMissions(Call& call);

// Takes the total of the player's characters as the client reports it. The first report tells of a standing that she
// has held all along, which a server that measured it for itself would have followed as it grew: the missions come up
// to it without news, and on an account made as a long-time player's she has received what it had cleared.
void LearnTotalStatus(Call& call, int total);

// Progress that the player made before the server counted it, in the present period and no further than the target.
// A daily mission that it completes does not count for the missions about daily missions, which the count includes.
void RecordProgress(Call& call, const std::vector<MissionRule>& rules, const MissionRule& rule, int count);

// Marks every completed mission that is done once as claimed, without its reward: what a long-time player received.
void RecordReceived(Call& call);

// Marks a completed mission as claimed and gives its rule, whose reward the caller grants. Refuses any other.
MissionRule ClaimMission(Call& call, const AcceptMission& claim);

}  // namespace sandbox
