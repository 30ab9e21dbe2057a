// The mission manager's tables, groups and counts.
#include "data/mission/data_manager_mission.h"

#include <array>

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_mission.h"

using enum MissionType;

namespace {

// Follows the order of `ids`, not that of `source`: ids 7 then 3 put the missions of 7 before
// those of 3. One id can bring several missions, since each period has a record of its own.
void AppendListed(std::vector<Shared<UserMissionOne>>& list, const std::vector<Shared<UserMissionOne>>& source,
                  const std::vector<int>& ids) {
  const RowGroups byId(source, &UserMissionOne::missionId);
  for (const int id : ids) Append(list, byId[id]);
}

}  // namespace

int DataManagerMission::MissionType2TabSortId(MissionType type) {
  // The result counts from 1, so DAILY gives 1 and SPECIAL gives 7.
  constexpr std::array kTabOrder{DAILY, WEEKLY, TOTAL, BEGINNER, EVENTDAILY, EVENTTOTAL, SPECIAL};
  return IndexOf(kTabOrder, type) + 1;
}

void DataManagerMission::InitializeMstData(const MstManager& mstManager) {
  staticMissionDataList_ =
      Select(mstManager.GetMst<MstMissionData>(), [](const auto& row) { return MakeShared<StaticMissionData>(*row); });
  // The index shares its records with the list, so the list has to be filled first.
  mastersById_ = IndexRows(staticMissionDataList_, &StaticMissionData::MissionId);
}

Shared<UserMissionGroup> DataManagerMission::FindGroup(MissionType type) const {
  return FirstWhere(userMissionGroupList_, [type](const auto& group) { return group->type == type; });
}

Shared<UserMissionGroup> DataManagerMission::GroupOf(int missionId) const {
  // The kind was settled when the master was loaded, so a special mission leads to the DAILY
  // group. Before the first list answer there are no groups, and even a known mission gives null.
  const auto master = ValueOr(mastersById_, missionId);
  return master ? FindGroup(master->MissionType) : nullptr;
}

// The group and its two lists are new, but the missions in them are shared with the kind groups.
// New progress therefore shows through, while moving a mission between lists there does not change
// a group handed out earlier.
Shared<UserMissionGroup> DataManagerMission::GetEventMissionGroup(int evId) const {
  const auto event = DataManager::DmEvent().GetEventData(evId);
  if (!event) return MakeShared<UserMissionGroup>();
  const auto group =
      MakeShared<UserMissionGroup>(EVENTTOTAL, evId, event->eventName,
                                   PrjUtil::MakeMessage("「" + event->eventName + "」限定任務"), event->endDatetime);
  for (const MissionType type : {EVENTDAILY, EVENTTOTAL}) {
    const auto kind = FindGroup(type);
    if (!kind) continue;
    // The same ids are tried on both kinds, as an event's id list does not tell daily missions
    // from the others.
    AppendListed(group->viewDataList, kind->viewDataList, event->missionIdList);
    AppendListed(group->receivedDataList, kind->receivedDataList, event->missionIdList);
  }
  // The lists were joined kind by kind in id order, so they need sorting as a whole.
  group->SortOneDataList();
  return group;
}

std::vector<Shared<UserMissionGroup>> DataManagerMission::GetValidEventMissionGroupe() const {
  return Select(DataManager::DmEvent().GetValidEventIdListWithoutMissionEvent(),
                [this](int id) { return GetEventMissionGroup(id); });
}

int DataManagerMission::GetUserClearMissionNum() const {
  int count = 0;
  // The event kinds are left out here because their missions are counted through the open events
  // below. Missions of closed events thus add nothing. Special missions are included, as part of
  // DAILY.
  for (const MissionType type : {DAILY, WEEKLY, TOTAL, BEGINNER}) {
    if (const auto group = FindGroup(type)) count += Count(group->Claimable());
  }
  const DataManagerEvent& events = DataManager::DmEvent();
  for (const int id : events.GetValidEventIdListWithoutMissionEvent()) count += GetUserClearEventMissionNum(id);
  for (const int id : events.GetValidMissionEventIdList()) count += GetUserClearEventMissionNum(id);
  return count;
}

int DataManagerMission::GetUserClearMissionNum(MissionType type, bool isSpecial) const {
  const auto group = FindGroup(type);
  return group ? Count(group->Claimable(isSpecial)) : 0;
}

// Builds and sorts the event's whole group for each count. An unknown event has an empty group and
// gives 0.
int DataManagerMission::GetUserClearEventMissionNum(int eventId) const {
  return Count(GetEventMissionGroup(eventId)->Claimable());
}

// Int2Missiontype files special missions under DAILY, so that term supplies the count.
int DataManagerMission::GetUserClearAllSpecialMissionNum() const {
  return GetUserClearSpecialMissionNum(DAILY) + GetUserClearSpecialMissionNum(WEEKLY) +
         GetUserClearSpecialMissionNum(TOTAL);
}
