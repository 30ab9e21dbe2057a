// DataManagerMission: the player's missions by kind and by event, their badge counts, and accepting their rewards.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "data/mission/user_mission_group.h"
#include "engine/base/collections.h"

// Every list answer replaces all groups and missions. Before the first there are none, and every count is 0.
class DataManagerMission : public DomainManager {
 public:
  using StaticMissionData = ::StaticMissionData;

  // Clearing it is reported to the attribution service.
  static constexpr int ACTIVE_USER_DAILY_MISSION_ID = 10024;

  using DomainManager::DomainManager;

  static int MissionType2TabSortId(MissionType type);

  void InitializeMstData(const MstManager& mstManager);
  const std::vector<Shared<StaticMissionData>>& StaticMissionDataList() const { return staticMissionDataList_; }

  const std::vector<Shared<UserMissionOne>>& UserMissionOneList() const { return userMissionOneList_; }
  // One group for each kind, in the order of the tabs.
  const std::vector<Shared<UserMissionGroup>>& GetUserMissionGroupList() const { return userMissionGroupList_; }
  Shared<UserMissionGroup> FindGroup(MissionType type) const;
  // Made anew by each call, from the missions of the kind groups. It holds none for an unknown event.
  Shared<UserMissionGroup> GetEventMissionGroup(int evId) const;
  std::vector<Shared<UserMissionGroup>> GetValidEventMissionGroupe() const;

  // How many rewards wait. The first counts the four ordinary tabs and the open events.
  int GetUserClearMissionNum() const;
  int GetUserClearMissionNum(MissionType type, bool isSpecial) const;
  int GetUserClearEventMissionNum(int eventId) const;
  int GetUserClearSpecialMissionNum(MissionType type) const { return GetUserClearMissionNum(type, true); }
  int GetUserClearAllSpecialMissionNum() const;

  // Every mission that is not accepted also goes to the progress pop-up, through DataShell.
  void UpdateUserDataByServer(const std::vector<Protocol::Mission>& serverMissionList,
                              const Shared<Protocol::PlayerInfo>& playerInfo);

  void RequestGetMissionList();
  void RequestActionMissionRewardOne(const UserMissionOne& targetMission);
  // Special missions go one to a request. Nothing is sent when an ordinary tab has nothing to claim.
  void RequestActionMissionRewardAll(MissionType type, bool isSpecial);
  void RequestActionMissionRewardAll();
  void RequestActionMissionRewardEvent(int eventId);
  void DummyRequestClearMissionResultItem();
  // False when the last accept gained something else than it asked for, as when some went to the present box.
  bool CompareResultItemAllReceived() const;

  // Of the last accept; the maps go from item id to count.
  std::vector<Protocol::GachaResult> MissionBonusSpecialResult;
  OrderedMap<int, int> MissionBonusResultItemMap;
  OrderedMap<int, int> LastReqestMissionItemMap;

 private:
  using AcceptList = std::vector<Protocol::AcceptMission>;

  // Empty for a mission without a master record.
  Shared<UserMissionGroup> GroupOf(int missionId) const;
  Shared<UserMissionOne> FindOrAdd(UserMissionGroup& group, const Protocol::Mission& mission);
  Shared<UserMissionOne> Add(UserMissionGroup& group, const Protocol::Mission& mission, bool noClearForce);
  void SortGroups();
  void CbMissionListCmd(const MissionListCmd& cmd);

  void ClearResults();
  void RequestMissionItemList(const AcceptList& reqList);
  void SendAccept(std::optional<AcceptList> list);
  void MarkReceived(const AcceptList& list);
  void CbMissionBonusAcceptCmd(const MissionBonusAcceptCmd& cmd);
  void CbMissionBonusSpecialAcceptCmd(const MissionBonusSpecialAcceptCmd& cmd);

  std::vector<Shared<StaticMissionData>> staticMissionDataList_;
  std::unordered_map<int, Shared<StaticMissionData>> mastersById_;
  std::vector<Shared<UserMissionOne>> userMissionOneList_;
  std::vector<Shared<UserMissionGroup>> userMissionGroupList_;
};
