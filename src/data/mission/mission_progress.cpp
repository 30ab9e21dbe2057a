// Fetching the player's missions, and merging the progress that any answer may carry.
#include <unordered_set>

#include "core/analytics/attribution.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"
#include "data/period.h"
#include "net/typed_command.h"

namespace {

// The period of a mission the server has not reported yet. FindOrAdd searches for this value to
// find such a record again.
constexpr std::int64_t kNotReported = 0;

// Adds an empty record for each mission that is shown even though the server has not listed it.
void AddPlaceholders(std::vector<Protocol::Mission>& missions, const std::vector<Shared<StaticMissionData>>& masters) {
  std::unordered_set<int> listed;
  for (const auto& mission : missions) listed.insert(mission.mission_id);
  const DateTime now = TimeManager::Now();
  for (const auto& master : masters) {
    // The insert both tests and notes the id, so a mission that the server listed, or that was
    // added a moment ago, gets no second record.
    if (master->AlwaysDispFlg && IsStrictlyWithin(now, master->StartDateTime, master->EndDateTime) &&
        listed.insert(master->MissionId).second) {
      missions.push_back({.mission_id = master->MissionId, .mission_datetime = kNotReported});
    }
  }
}

}  // namespace

void DataManagerMission::RequestGetMissionList() {
  std::vector<int> types;
  // Relies on the order of the enum: the loop runs from DAILY to EVENTDAILY, so a kind declared
  // after EVENTDAILY, as FRIENDS is, is not requested.
  for (int type = ToInt(MissionType::DAILY); type <= ToInt(MissionType::EVENTDAILY); ++type) types.push_back(type);
  DataManager::ServerRequest(MissionListCmd::Create(types), {this, &DataManagerMission::CbMissionListCmd});
}

// Rebuilds everything from the answer. The groups have to exist before the records are read,
// because GroupOf finds nothing without them and each record would be skipped. Pointers to
// missions taken earlier no longer belong to the manager's lists afterwards.
void DataManagerMission::CbMissionListCmd(const MissionListCmd& cmd) {
  userMissionOneList_.clear();
  userMissionGroupList_.clear();
  for (const MissionType type : EnumValues<MissionType>()) {
    if (type != MissionType::FRIENDS) userMissionGroupList_.push_back(MakeShared<UserMissionGroup>(type));
  }
  SortBy(userMissionGroupList_, [](const auto& group) { return MissionType2TabSortId(group->type); });

  // A copy, so that placeholders can be added and the records sorted without touching the
  // response.
  std::vector<Protocol::Mission> missions = cmd.GetResponse()->missions;
  AddPlaceholders(missions, staticMissionDataList_);
  // Placeholders take their place among the listed missions, which leaves userMissionOneList_ in
  // ascending order of id. Missions added later by FindOrAdd go to its end.
  SortBy(missions, &Protocol::Mission::mission_id);
  for (const auto& record : missions) {
    const auto group = GroupOf(record.mission_id);
    // Skipping a mission without a master record also keeps Add from throwing on its lookup.
    if (!group) continue;
    // Here the server's progress and accept flag are taken as they are.
    const auto mission = Add(*group, record, false);
    if (mission->Received) group->Retire(mission);
  }
  SortGroups();
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

// Merges records into the present groups instead of rebuilding them. Before the first list answer
// there is no group to merge into, so the records are skipped.
void DataManagerMission::UpdateUserDataByServer(const std::vector<Protocol::Mission>& serverMissionList,
                                                const Shared<Protocol::PlayerInfo>& playerInfo) {
  for (const auto& record : serverMissionList) {
    const auto group = GroupOf(record.mission_id);
    if (!group) continue;
    const auto mission = FindOrAdd(*group, record);
    // Comes before the tests below, so they see the new progress. A record that Add has just made
    // starts at 0 and gets its numbers here.
    mission->Update(record);
    // Holds for each merged record of this mission that is at its goal, not just for the one that
    // reaches it.
    if (mission->missionId == ACTIVE_USER_DAILY_MISSION_ID && playerInfo && mission->isClear()) {
      PrjUtil::SendAppsFlyerLtvIdByMissionClear(playerInfo->first_daily_mission_achieve_time);
    }
    if (record.accept_flg != 0) {
      group->Retire(mission);
    } else {
      Upcall<DataShell>::Get().PushMissionProgress(mission);
    }
  }
  SortGroups();
}

// A new period of a mission gets a record of its own, and the old one stays until the next list.
Shared<UserMissionOne> DataManagerMission::FindOrAdd(UserMissionGroup& group, const Protocol::Mission& mission) {
  // Id and period must both match, so yesterday's record of a daily mission is not taken for
  // today's.
  const auto find = [id = mission.mission_id](const auto& list, std::int64_t period) {
    return FirstWhere(list, [&](const auto& held) { return held->CompareAcceptMission({id, period}); });
  };
  auto held = find(group.viewDataList, mission.mission_datetime);
  // An accepted mission may have been retired already. Without this search a repeated report of it
  // would add a second record.
  if (!held && mission.accept_flg != 0) held = find(group.receivedDataList, mission.mission_datetime);
  // Lets the first real report take over a placeholder. For period 500 the searches above find
  // nothing, this one finds the record with period 0, and the caller's Update then sets it to 500.
  if (!held) held = find(group.viewDataList, kNotReported);
  return held ? held : Add(group, mission, true);
}

// Puts one shared object into both lists, so a change made through either is seen in both. The
// mission must have a master record, or `at` throws; the callers make sure of it through GroupOf.
Shared<UserMissionOne> DataManagerMission::Add(UserMissionGroup& group, const Protocol::Mission& mission,
                                               bool noClearForce) {
  const auto added = MakeShared<UserMissionOne>(*mastersById_.at(mission.mission_id), mission, noClearForce);
  group.viewDataList.push_back(added);
  userMissionOneList_.push_back(added);
  return added;
}

// Needed after each change of progress or acceptance, since the order depends on both.
void DataManagerMission::SortGroups() {
  for (const auto& group : userMissionGroupList_) group->SortOneDataList();
}
