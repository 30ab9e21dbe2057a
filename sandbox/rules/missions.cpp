/*
 * Works out which missions are in force, how far the player has come in them and which rewards she
 * has claimed. Master rows are turned into rules by OpenMissions afresh on each call; the account
 * stores only small records keyed by mission id and stamped with a period. Deeds enter through
 * CountForMissions and standings through MeasureMissions, and both go through Raise to Advance,
 * which writes the progress. ProgressOf is the one reader of those records and treats one from
 * another period as absent, so nothing has to be reset when a day or week turns. ClaimMission and
 * RecordReceived write the separate list of claims.
 */
#include "sandbox/rules/missions.h"

#include "data/mst/mst_event.h"
#include "data/mst/mst_mission.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

// The result stamps progress and claims, so it must stay the same for the whole of a period.
// Totals, event totals, beginner and character missions share kOnlyPeriod and therefore never
// lapse.
std::int64_t PeriodOf(MissionType type, std::int64_t now) {
  using enum MissionType;
  if (type == kDaily || type == kSpecial || type == kEventDaily) return StartOfDay(now);
  return type == kWeekly ? StartOfWeek(now) : kOnlyPeriod;
}

// An event's mission opens with the first of the events that list it.
template <class Row>
std::int64_t StartOf(MasterData& master, const Row& row) {
  // Stays empty when no event lists the mission; the row's own opening then decides alone.
  // Otherwise the later of the two wins, so a mission never claims to have started before its
  // event.
  std::optional<std::int64_t> eventStart;
  for (const MstEventMissionData& group : master.Rows<MstEventMissionData>()) {
    if (group.missionId != row.missionId) continue;
    for (const MstEventData& event : master.Rows<MstEventData>()) {
      if (event.eventMissionGroupId != group.eventMissionGroupId) continue;
      eventStart = std::min(eventStart.value_or(event.startDatetime), event.startDatetime);
    }
  }
  return std::max(std::get<0>(sandbox::PeriodOf(row)), eventStart.value_or(0));
}

// Serves both mission tables, which share these columns. The type and the subject are passed in
// because the tables differ there: a character's row has no type of its own here and is always
// kFriends.
template <class Row>
MissionRule RuleOf(MasterData& master, const Row& row, MissionType type, int subject, std::int64_t now) {
  return {.id = row.missionId,
          .type = type,
          .goal = static_cast<MissionGoal>(row.relType),
          .subject = subject,
          .target = row.denom,
          .prerequisite = row.needMissionId,
          .rewardItemId = row.rewardItemId,
          .rewardItemNum = row.rewardItemNum,
          .period = PeriodOf(type, now),
          .start = StartOf(master, row)};
}

// Works on progress and on claims alike, since both kinds of record carry a mission_id.
template <class List>
auto* FindMission(List& list, int id) {
  return FindWhere(list, [id](const auto& mission) { return mission.mission_id == id; });
}

// A mission keeps one record, which a new period overwrites.
template <class Record>
void Store(std::vector<Record>& list, const Record& record) {
  // Both branches are references into the list, so the assignment overwrites the old record or
  // fills the one just added. There is thus one record to an id, which FindMission relies on.
  Record* held = FindMission(list, record.mission_id);
  (held ? *held : list.emplace_back()) = record;
}

// Goes through ProgressOf, so a daily mission finished yesterday is not complete today.
bool IsComplete(const Account& account, const MissionRule& rule) {
  return ProgressOf(account, rule).mission_status >= rule.target;
}

// Progress stops at the target and never falls, so a finished mission is not reported again. Gives whether it moved.
bool Advance(Call& call, const std::vector<MissionRule>& rules, const MissionRule& rule, int count) {
  Account& account = call.GetAccount();
  // With a target of 3 and progress of 2, a count of 7 is stored as 3; the next deed is cut to 3
  // again and stops at the check below.
  count = std::min(count, rule.target);
  if (count <= ProgressOf(account, rule).mission_status) return false;
  // A prerequisite that is not among the open rules, or an id of 0 that matches none, does not
  // hold the mission back.
  const auto* before = FindWhere(rules, [&](const MissionRule& other) { return other.id == rule.prerequisite; });
  if (before && !IsComplete(account, *before)) return false;
  Store(account.holdings.missions, Mission{rule.id, rule.period, count});
  return true;
}

// Completing a daily mission is itself a deed, so this calls CountForMissions again. The nesting
// ends there: a mission whose goal is kDailyMission takes the other branch, which at most notes
// the time of the first such completion.
void Raise(Call& call, const std::vector<MissionRule>& rules, const MissionRule& rule, int count) {
  Account& account = call.GetAccount();
  if (!Advance(call, rules, rule, count)) return;
  if (count < rule.target || rule.type != MissionType::kDaily) return;
  if (rule.goal != MissionGoal::kDailyMission) {
    CountForMissions(call, MissionGoal::kDailyMission);
  } else if (std::int64_t& first = account.holdings.player.first_daily_mission_achieve_time; first == 0) {
    first = call.now;
  }
}

// 0 for a goal that is a deed.
int StandingOf(Call& call, const MissionRule& rule) {
  // OwnedChara refuses the whole call for a character who is not held. Rules from the character
  // table are safe from that, because OpenMissions lists them only for characters who have joined.
  switch (rule.goal) {
    case MissionGoal::kPlayerRank:
      return call.GetHoldings().player.player_rank;
    case MissionGoal::kCharaCount:
      return Count(call.GetHoldings().charas);
    case MissionGoal::kTotalStatus:
      return call.GetAccount().party.total_status;
    case MissionGoal::kCharaLevel:
      return OwnedChara(call, rule.subject).level;
    case MissionGoal::kCharaBond:
      return OwnedChara(call, rule.subject).kizuna_level;
    default:
      return 0;
  }
}

}  // namespace

std::vector<MissionRule> OpenMissions(Call& call) {
  std::vector<MissionRule> rules;
  for (const MstMissionData& row : call.server.master.Rows<MstMissionData>()) {
    if (!IsOpen(row, call.now)) continue;
    rules.push_back(
        RuleOf(call.server.master, row, static_cast<MissionType>(row.missionType), row.missionNum00, call.now));
  }
  // Read on each call, so a character granted earlier in the same call already brings her
  // missions.
  const std::vector<int> joined = Select(call.GetHoldings().charas, &Chara::chara_id);
  for (const MstCharaMissionData& row : call.server.master.Rows<MstCharaMissionData>()) {
    if (!IsOpen(row, call.now) || !Contains(joined, row.charaId)) continue;
    rules.push_back(RuleOf(call.server.master, row, MissionType::kFriends, row.charaId, call.now));
  }
  return rules;
}

Mission ProgressOf(const Account& account, const MissionRule& rule) {
  // The period must match exactly. A daily record with a status of 3 and yesterday's stamp gives 0
  // and unclaimed today, though it is still in the list until Store replaces it.
  const auto isCurrent = [&](const auto* record) { return record && record->mission_datetime == rule.period; };
  const Mission* held = FindMission(account.holdings.missions, rule.id);
  return {.mission_id = rule.id,
          .mission_datetime = rule.period,
          .mission_status = isCurrent(held) ? held->mission_status : 0,
          .accept_flg = isCurrent(FindMission(account.mission.claimed, rule.id))};
}

// A rule with subject 0 counts any subject, while one that names a quest or character needs that
// very id. With the default subject of 0, only the former move.
void CountForMissions(Call& call, MissionGoal deed, int times, int subject) {
  const std::vector<MissionRule> rules = OpenMissions(call);
  for (const MissionRule& rule : rules) {
    if (rule.goal != deed || (rule.subject != 0 && rule.subject != subject)) continue;
    Raise(call, rules, rule, ProgressOf(call.GetAccount(), rule).mission_status + times);
  }
}

void MeasureMissions(Call& call) {
  const std::vector<MissionRule> rules = OpenMissions(call);
  // Deeds measure as 0, which Advance never takes as a gain, so they pass through here unchanged.
  for (const MissionRule& rule : rules) Raise(call, rules, rule, StandingOf(call, rule));
}

void LearnTotalStatus(Call& call, int total) {
  Account& account = call.GetAccount();
  // Must be read before the total is overwritten. A stored 0 means that nothing has been reported,
  // so a report of 0 leaves the next one to count as the first.
  const bool isFirstReport = account.party.total_status == 0;
  account.party.total_status = total;
  if (!isFirstReport) return;
  // The order matters: StandingOf reads the total stored above, and RecordReceived marks only what
  // this step has completed. Later reports return earlier and merely store the total.
  MeasureMissions(call);
  if (account.mission.long_played) RecordReceived(call);
  call.KeepMissionsQuiet();
}

void RecordProgress(Call& call, const std::vector<MissionRule>& rules, const MissionRule& rule, int count) {
  // Skips Raise, and with it the follow-up for daily missions and the time of the first
  // completion.
  Advance(call, rules, rule, count);
}

void RecordReceived(Call& call) {
  Account& account = call.GetAccount();
  for (const MissionRule& rule : OpenMissions(call)) {
    // A character's missions are taken from her growth screen, and tell of nothing.
    if (rule.period != kOnlyPeriod || rule.type == MissionType::kFriends) continue;
    if (!IsComplete(account, rule) || ProgressOf(account, rule).accept_flg) continue;
    Store(account.mission.claimed, AcceptMission{rule.id, rule.period});
  }
}

MissionRule ClaimMission(Call& call, const AcceptMission& claim) {
  const std::vector<MissionRule> rules = OpenMissions(call);
  const auto* rule = FindWhere(rules, [&](const MissionRule& open) { return open.id == claim.mission_id; });
  // The client sends back the period that it was shown. A daily claim from before midnight carries
  // the old day's start and is refused, even if the same mission is complete again.
  Require(rule && rule->period == claim.mission_datetime, "任務已經過期");
  Account& account = call.GetAccount();
  Require(IsComplete(account, *rule), "任務尚未完成");
  Require(!ProgressOf(account, *rule).accept_flg, "已經領取過獎勵");
  // The claim is recorded before the caller grants anything, so a second claim in the same period
  // fails the check above. The rule is returned by value because it lives in the local list.
  Store(account.mission.claimed, claim);
  return *rule;
}

}  // namespace sandbox
