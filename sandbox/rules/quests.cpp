/*
 * Decides which quests have a progress record and keeps the counts in those records. UpdateQuests
 * adds a record when a quest's conditions hold; the other functions find it through FindProgress
 * and take its absence to mean the quest is not open. RecordClear counts a win, pays the first
 * clear and runs UpdateQuests again, since a clear can meet the conditions of other quests;
 * RecordPlayedClear wraps it to add the completion items. The shared state is the account's quest
 * state, and its daily counts are right only after UpdateQuests has run for the current day.
 */
#include "sandbox/rules/quests.h"

#include "data/mst/mst_quest.h"
#include "sandbox/rules/growth_event.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr const char* kFirstClearLabel = "初次通關獎勵";
constexpr const char* kMissionsCompleteLabel = "任務全部達成獎勵";
// The three mission bits of `eval`; comparisons mask with it, so any higher bit is ignored.
constexpr int kEveryMission = 0b111;
// The episode of a friend's story that asks for her miracle instead of her bond, and the miracle's level it asks.
constexpr int kMiracleEpisode = 4;
constexpr int kMiracleLevel = 5;

// An id of 0 is an unused condition, so a row with five zeros opens as soon as its group does.
bool MayOpen(Call& call, const MstQuestQuestoneData& row) {
  const std::array conditions{row.relQuestId1, row.relQuestId2, row.relQuestId3, row.relQuestId4, row.relQuestId5};
  const auto& group = call.server.master.At(&MstQuestQuestgroupData::questGroupId, row.questGroupId);
  return IsOpen(group, call.now) && IsEpisodeOpen(call, group) &&
         std::ranges::all_of(conditions, [&](int id) { return id == 0 || IsCleared(call, id); });
}

}  // namespace

// With relCharaId set, group 1203 is episode 3.
int EpisodeOfGroup(const MstQuestQuestgroupData& group) { return group.relCharaId > 0 ? group.questGroupId % 10 : 0; }

bool IsEpisodeOpen(Call& call, const MstQuestQuestgroupData& group) {
  const int episode = EpisodeOfGroup(group);
  if (episode <= 1) return true;
  const Chara* friendOf =
      FindWhere(call.GetHoldings().charas, [&](const Chara& chara) { return chara.chara_id == group.relCharaId; });
  if (!friendOf) return false;
  // The episode number is itself the bond level asked: episode 3 needs kizuna_level 3. Episode 4
  // looks at arts_level alone.
  const bool close =
      episode == kMiracleEpisode ? friendOf->arts_level >= kMiracleLevel : friendOf->kizuna_level >= episode;
  // The episode before is the group whose id is one lower, so a friend's episodes need consecutive
  // ids. If that group does not exist, the episode stays shut.
  const auto* before = call.server.master.Find(&MstQuestQuestgroupData::questGroupId, group.questGroupId - 1);
  const bool beforeSeen =
      before &&
      std::ranges::all_of(call.server.master.All(&MstQuestQuestoneData::questGroupId, before->questGroupId),
                          [&](const MstQuestQuestoneData& quest) { return IsCleared(call, quest.questOneId); });
  return close && beforeSeen;
}

// The result points into the progress list, to which UpdateQuests may append, so look the quest up
// again after that call.
Quest* FindProgress(Call& call, int questId) {
  return FindWhere(call.GetAccount().quest.progress, [=](const Quest& quest) { return quest.quest_id == questId; });
}

// An open quest that was never won has a record with clear_num 0 and is not cleared.
bool IsCleared(Call& call, int questId) {
  const Quest* quest = FindProgress(call, questId);
  return quest && quest->clear_num > 0;
}

void UpdateQuests(Call& call) {
  QuestState& state = call.GetAccount().quest;
  // `day` holds the start of the day last seen. Only today's counts are zeroed; total clears and
  // missions stay.
  if (state.day != StartOfDay(call.now)) {
    state.day = StartOfDay(call.now);
    for (Quest& quest : state.progress) quest.today_clear_num = quest.today_recovery_num = 0;
  }
  // Records are only added, never taken away here, so a quest keeps its record after its group's
  // time has passed.
  for (const MstQuestQuestoneData& row : call.server.master.Rows<MstQuestQuestoneData>()) {
    if (!FindProgress(call, row.questOneId) && MayOpen(call, row)) state.progress.push_back({row.questOneId});
  }
}

const MstQuestQuestoneData* KeyQuestOfMap(Call& call, int mapId) {
  for (const MstQuestQuestgroupData& group : call.server.master.All(&MstQuestQuestgroupData::mapId, mapId)) {
    for (const MstQuestQuestoneData& quest : call.server.master.Rows<MstQuestQuestoneData>()) {
      if (quest.questGroupId == group.questGroupId && quest.openKeyItemId != 0) return &quest;
    }
  }
  return nullptr;
}

// The key quest is itself shut until its flag is set. A key quest without a record also shuts the
// map, while a map without a key quest is never shut.
bool IsShutByKey(Call& call, const MstQuestQuestoneData& quest) {
  const auto* group = call.server.master.Find(&MstQuestQuestgroupData::questGroupId, quest.questGroupId);
  const MstQuestQuestoneData* key = group ? KeyQuestOfMap(call, group->mapId) : nullptr;
  if (!key) return false;
  const Quest* progress = FindProgress(call, key->questOneId);
  return !progress || progress->open_key_flag == 0;
}

bool IsDailyLimitSpent(Call& call, const MstQuestQuestoneData& quest) {
  // Without this, yesterday's counts could still spend today's limit.
  UpdateQuests(call);
  const auto today = [&](int questId) {
    const Quest* progress = FindProgress(call, questId);
    return progress ? progress->today_clear_num : 0;
  };
  if (quest.limitClearNum > 0 && today(quest.questOneId) >= quest.limitClearNum) return true;
  const auto& group = call.server.master.At(&MstQuestQuestgroupData::questGroupId, quest.questGroupId);
  // A limit of 0 or less means none. With a group limit of 3, two clears of one quest and one of
  // another spend it for the whole group.
  if (group.limitClearNum <= 0) return false;
  int groupClears = 0;
  for (const auto& member : call.server.master.All(&MstQuestQuestoneData::questGroupId, group.questGroupId)) {
    groupClears += today(member.questOneId);
  }
  return groupClears >= group.limitClearNum;
}

// A reward that would overfill its stack goes to the present box; true when it did.
bool GrantOrSend(Call& call, int itemId, int count, const char* label) {
  // The count is never split: all of it goes to the holdings or all of it to the present box.
  if (Fits(call.GetHoldings(), itemId, count)) {
    Grant(call, itemId, count);
    return false;
  }
  SendToPresentBox(call, itemId, count, label);
  return true;
}

bool RecordClear(Call& call, int questId, int evalBits) {
  // This starts a new day's counts before the clear is added, and opens the quest if its
  // conditions have just been met.
  UpdateQuests(call);
  Quest* quest = FindProgress(call, questId);
  Require(quest != nullptr, "關卡尚未開放");
  // Missions add up over wins: 0b011 from an earlier win and 0b100 now make 0b111.
  quest->eval |= evalBits;
  ++quest->play_num;
  ++quest->today_clear_num;
  bool toPresentBox = false;
  if (++quest->clear_num == 1) {
    quest->first_clear_time = call.now;
    const int groupId = call.server.master.At(&MstQuestQuestoneData::questOneId, questId).rewardGroupId;
    for (const MstQuestRewardgroupData& reward : call.server.master.Rows<MstQuestRewardgroupData>()) {
      if (!reward.id || reward.id->groupId != groupId) continue;
      // The grant stands left of the `||` so that it runs for each reward; the other way round,
      // one reward sent to the box would stop the rest from being given.
      toPresentBox = GrantOrSend(call, reward.itemId, reward.num, kFirstClearLabel) || toPresentBox;
    }
  }
  CountForMissions(call, MissionGoal::kQuestClear, 1, questId);
  NoteGrowthClear(call, questId);
  // Only now does clear_num show the win, so quests that wait for this one can open.
  UpdateQuests(call);
  return toPresentBox;
}

bool RecordPlayedClear(Call& call, int questId, int evalBits) {
  const Quest* before = FindProgress(call, questId);
  // This has to be read before RecordClear merges the new bits; afterwards, a set completed now
  // could not be told from one completed earlier, and the items would be given again.
  const bool wasComplete = before && (before->eval & kEveryMission) == kEveryMission;
  bool toPresentBox = RecordClear(call, questId, evalBits);
  if (wasComplete || (FindProgress(call, questId)->eval & kEveryMission) != kEveryMission) return toPresentBox;
  const int compItemId = call.server.master.At(&MstQuestQuestoneData::questOneId, questId).compItemId;
  const MstQuestCompData* row = call.server.master.Find(&MstQuestCompData::compItemId, compItemId);
  if (!row) return toPresentBox;
  const std::array items{std::pair(row->itemId00, row->itemNum00), std::pair(row->itemId01, row->itemNum01),
                         std::pair(row->itemId02, row->itemNum02), std::pair(row->itemId03, row->itemNum03),
                         std::pair(row->itemId04, row->itemNum04)};
  for (const auto& [itemId, count] : items) {
    if (itemId != 0 && count > 0)
      toPresentBox = GrantOrSend(call, itemId, count, kMissionsCompleteLabel) || toPresentBox;
  }
  return toPresentBox;
}

}  // namespace sandbox
