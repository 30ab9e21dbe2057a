/*
 * Decides how mission groups are spread over tabs and buttons, which one opens first, and how
 * claimed items are merged for display. Current gathers the player's groups and the open events
 * for Arrange, whose result At, FirstPlace and ClaimableIn then read.
 */
#include "mission/list/mission_tabs.h"

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/scene_args/scene_mission_args.h"

namespace {

using enum MissionType;

bool IsListedKind(const Shared<UserMissionGroup>& group) {
  // A beginner group needs at least one mission to be listed; the other kinds are judged by type
  // alone, so an empty group can still get a button.
  if (group->type == BEGINNER) return !group->viewDataList.empty();
  return !Contains(std::array{INVALID, EVENTTOTAL, SPECIAL, EVENTDAILY}, group->type);
}

MissionGroups OpenEventGroups() {
  const DataManagerEvent& events = DataManager::DmEvent();
  std::vector<int> ids = events.GetValidEventIdListWithoutMissionEvent();
  Append(ids, events.GetValidMissionEventIdList());
  // One ascending order over both id lists, which becomes the order of the event buttons.
  std::ranges::sort(ids);
  std::erase_if(ids, [&events](int id) { return events.GetEventData(id)->eventMissionGroupId == 0; });
  return Select(ids, [](int id) { return DataManager::DmMission().GetEventMissionGroup(id); });
}

}  // namespace

MissionTabs MissionTabs::Current() {
  return Arrange(DataManager::DmMission().GetUserMissionGroupList(), OpenEventGroups());
}

MissionTabs MissionTabs::Arrange(const MissionGroups& kinds, const MissionGroups& events) {
  MissionGroups first = Where(kinds, IsListedKind);
  // With five buttons, 3 kinds and 2 events share one tab, while 3 kinds and 3 events make 6 and
  // are split into two.
  if (Count(first) + Count(events) > kButtons) return {{first, events}};
  Append(first, events);
  return {{first}};
}

// Null for a place outside the tabs, which lets FirstPlace walk the full grid of 2 by 5 without
// checking sizes.
Shared<UserMissionGroup> MissionTabs::At(Place place) const {
  if (!HasIndex(missionGroupDataListList, place.tab)) return nullptr;
  const MissionGroups& groups = missionGroupDataListList[place.tab];
  return HasIndex(groups, place.button) ? groups[place.button] : nullptr;
}

MissionTabs::Place MissionTabs::FirstPlace(const MissionOpenParam* args) const {
  if (!args) return {};
  const bool byEvent = args->missionType == EVENTTOTAL || args->missionType == EVENTDAILY;
  Place found;
  for (int tab = 0; tab < kMostTabs; ++tab) {
    for (int button = 0; button < kButtons; ++button) {
      const Shared<UserMissionGroup> group = At({tab, button});
      // Event kinds match by event id, the others by type. The loops run on after a hit, so the
      // last match wins; with none, found stays at tab 0, button 0.
      if (group && (byEvent ? args->eventId != 0 && group->eventId == args->eventId : group->type == args->missionType))
        found = {tab, button};
    }
  }
  return found;
}

int MissionTabs::ClaimableIn(int tab) const {
  int count = 0;
  for (const auto& group : missionGroupDataListList.at(tab)) count += Count(group->Claimable());
  return count;
}

bool IsEventKind(MissionType type) { return type == EVENTTOTAL || type == BEGINNER || type == EVENTDAILY; }

std::vector<ItemData> ItemDataList(const std::vector<ItemData>& inputList) {
  std::vector<ItemData> merged;
  for (const ItemData& item : inputList) {
    // Only the last merged entry is compared: ids 7, 7, 9, 7 with counts 1, 2, 1, 4 become 7 with
    // 3, 9 with 1 and 7 with 4.
    if (!merged.empty() && merged.back().id == item.id) {
      merged.back().num += item.num;
    } else {
      merged.push_back(item);
    }
  }
  return merged;
}

std::vector<ItemData> ListedRewards(const OrderedMap<int, int>& received) {
  using enum DataManagerItem::DispType;
  const auto items = Select(received, [](const auto& entry) { return ItemData(entry.first, entry.second); });
  std::vector<ItemData> listed;
  for (const auto type : {Common, Growth, Photo, Decoration})
    Append(listed, ItemDataList(DataManager::DmItem().GetUserDispItemList(items, type)));
  return listed;
}
