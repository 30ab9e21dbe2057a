// Accepting the rewards of missions.
#include <algorithm>
#include <array>
#include <utility>

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "net/typed_command.h"

namespace {

constexpr std::array kOrdinaryTabs{MissionType::DAILY, MissionType::WEEKLY, MissionType::TOTAL, MissionType::BEGINNER};

// Drops unfinished and received missions, so a caller may pass a whole list. Each claim is a copy
// of id and period, and a later Update of the mission does not alter it.
std::vector<Protocol::AcceptMission> Claims(const std::vector<Shared<UserMissionOne>>& missions) {
  return Select(Where(missions, [](const auto& mission) { return mission->IsClaimable(); }),
                &UserMissionOne::AcceptMission);
}

}  // namespace

// Sends the claim for the given mission as it stands; choosing a claimable one is up to the
// caller.
void DataManagerMission::RequestActionMissionRewardOne(const UserMissionOne& targetMission) {
  ClearResults();
  const AcceptList list{targetMission.AcceptMission()};
  RequestMissionItemList(list);
  SendAccept(list);
}

void DataManagerMission::RequestActionMissionRewardAll(MissionType type, bool isSpecial) {
  ClearResults();
  if (!Contains(kOrdinaryTabs, type)) {
    // With no list in the request, the callback has no claims to go through and marks no mission
    // as received.
    SendAccept(std::nullopt);
    return;
  }
  const auto group = FindGroup(type);
  const AcceptList list = group ? Claims(group->Claimable(isSpecial)) : AcceptList();
  // The former results are already cleared at this point, even though nothing is sent.
  if (list.empty()) return;
  if (isSpecial) {
    // The groups are kept sorted, so the front is the claimable special mission with the lowest
    // sort number. The others need further calls. The expected items are not noted, because the
    // reward is only drawn on acceptance.
    DataManager::ServerRequest(MissionBonusSpecialAcceptCmd::Create(std::nullopt, AcceptList{list.front()}),
                               {this, &DataManagerMission::CbMissionBonusSpecialAcceptCmd});
  } else {
    // Notes what the masters promise before sending, so that CompareResultItemAllReceived can hold
    // the answer against it.
    RequestMissionItemList(list);
    SendAccept(list);
  }
}

// Draws on the full mission list rather than one group, so event and special missions are claimed
// too. The request goes out even when there are no claims.
void DataManagerMission::RequestActionMissionRewardAll() {
  ClearResults();
  SendAccept(Claims(userMissionOneList_));
}

void DataManagerMission::RequestActionMissionRewardEvent(int eventId) {
  ClearResults();
  const auto event = DataManager::DmEvent().GetEventData(eventId);
  if (!event) return;
  // Starts from the claims of all kinds and keeps those the event names, so its daily and its
  // other missions go in one request.
  const AcceptList list = Where(Claims(userMissionOneList_), [&event](const auto& claim) {
    return Contains(event->missionIdList, claim.mission_id);
  });
  RequestMissionItemList(list);
  SendAccept(list);
}

// With both maps empty, CompareResultItemAllReceived gives true.
void DataManagerMission::DummyRequestClearMissionResultItem() {
  MissionBonusResultItemMap.clear();
  LastReqestMissionItemMap.clear();
}

void DataManagerMission::ClearResults() {
  MissionBonusResultItemMap.clear();
  MissionBonusSpecialResult.clear();
}

// Adds up the rewards by item: two missions giving 3 and 5 of item 10 make one entry, 10 to 8. A
// claim without a master record adds nothing.
void DataManagerMission::RequestMissionItemList(const AcceptList& reqList) {
  LastReqestMissionItemMap.clear();
  for (const auto& claim : reqList) {
    if (const auto master = ValueOr(mastersById_, claim.mission_id)) {
      LastReqestMissionItemMap[master->RewardItemId] += master->RewardItemNum;
    }
  }
}

// No list and an empty list are different requests: the first leaves the field out, the second
// sends it without entries.
void DataManagerMission::SendAccept(std::optional<AcceptList> list) {
  DataManager::ServerRequest(MissionBonusAcceptCmd::Create(std::nullopt, std::move(list)),
                             {this, &DataManagerMission::CbMissionBonusAcceptCmd});
}

void DataManagerMission::CbMissionBonusAcceptCmd(const MissionBonusAcceptCmd& cmd) {
  const Protocol::Assets& assets = cmd.GetResponse()->assets;
  // The answer holds totals, so the gains have to be taken before it is applied.
  for (const auto& item : OrEmpty(assets.update_item_list)) {
    // With 40 held and 55 in the answer, the gain is 15.
    const int gain = item.item_num - DataManager::DmItem().GetUserItemData(item.item_id).num;
    // An item whose total fell or stayed the same is no gain. If an id came twice, the first gain
    // would stay.
    if (gain > 0) MissionBonusResultItemMap.try_emplace(item.item_id, gain);
  }
  // Photos come one to a record, so each counts as 1 under its item id.
  for (const auto& photo : OrEmpty(assets.update_photo_list)) ++MissionBonusResultItemMap[photo.item_id];
  DataManager::UpdateUserAssetByAssets(assets);
  // The accepted missions are taken from the request, not from the answer.
  MarkReceived(OrEmpty(cmd.GetRequest().accept_mission_list));
}

// The drawn rewards are kept as the server sent them and do not enter the item map.
void DataManagerMission::CbMissionBonusSpecialAcceptCmd(const MissionBonusSpecialAcceptCmd& cmd) {
  MissionBonusSpecialResult = cmd.GetResponse()->gacha_result;
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  MarkReceived(OrEmpty(cmd.GetRequest().accept_mission_list));
}

void DataManagerMission::MarkReceived(const AcceptList& list) {
  for (const auto& claim : list) {
    // Not only the view list: the answer's own mission list may have retired the mission already.
    for (const auto& mission : userMissionOneList_) {
      if (!mission->CompareAcceptMission(claim)) continue;
      mission->Received = true;
      // The group needs no null test, because a mission enters userMissionOneList_ only after
      // GroupOf has found one. Retiring a mission that has already left the view list changes
      // nothing.
      GroupOf(claim.mission_id)->Retire(mission);
    }
  }
  SortGroups();
}

// Equal sizes and a match for each gained item together mean equal maps. If 8 of item 10 were
// asked for and 5 arrived, the answer is false. Two empty maps count as equal.
bool DataManagerMission::CompareResultItemAllReceived() const {
  return MissionBonusResultItemMap.size() == LastReqestMissionItemMap.size() &&
         std::ranges::all_of(MissionBonusResultItemMap, [this](const auto& gained) {
           return ValueOr(LastReqestMissionItemMap, gained.first) == gained.second;
         });
}
