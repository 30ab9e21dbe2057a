/*
 * Keeps a growth event's pick in step with its periods and quest clears. The pick lies in the
 * account, and `FindGrowthPick` points into it, so the time that `NoteGrowthClear` writes is what
 * `MayChangeGrowthPick` later compares with the start from `LatestGrowthPeriod`.
 */
#include "sandbox/rules/growth_event.h"

#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "engine/base/collections.h"

namespace sandbox {

std::optional<std::int64_t> LatestGrowthPeriod(Call& call, int eventId) {
  std::optional<std::int64_t> latest;
  for (const MstEventPeriodData& period : call.server.master.All(&MstEventPeriodData::eventId, eventId)) {
    // The period's end plays no part: one that is over still counts until a later one begins.
    if (period.startDatetime <= call.now && (!latest || period.startDatetime > *latest)) latest = period.startDatetime;
  }
  return latest;
}

bool MayChangeGrowthPick(const GrowthPick* pick, std::optional<std::int64_t> latestPeriodStart) {
  if (!pick || pick->chara_id == 0) return true;
  // A `clear_time` of 0 stands for no clear yet.
  const bool uncleared = pick->clear_time == 0;
  if (!latestPeriodStart) return uncleared;
  return uncleared || pick->select_time < *latestPeriodStart || pick->clear_time < *latestPeriodStart;
}

GrowthPick* FindGrowthPick(Call& call, int eventId) {
  return FindWhere(call.GetAccount().events.growth_picks,
                   [eventId](const GrowthPick& pick) { return pick.event_id == eventId; });
}

void NoteGrowthClear(Call& call, int questId) {
  const auto* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, questId);
  if (!quest) return;
  const auto* group = call.server.master.Find(&MstQuestQuestgroupData::questGroupId, quest->questGroupId);
  if (!group || group->growthEventId == 0) return;
  GrowthPick* pick = FindGrowthPick(call, group->growthEventId);
  // A later clear must not move the time, or a clear from before a period would seem to belong to
  // it.
  if (pick && pick->chara_id != 0 && pick->clear_time == 0) pick->clear_time = call.now;
}

}  // namespace sandbox
