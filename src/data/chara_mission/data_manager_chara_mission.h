// DataManagerCharaMission: the goals of each character, and the player's progress on them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "engine/base/collections.h"
#include "net/protocol/mission.h"

class DataManagerCharaMission : public DomainManager {
 public:
  struct StaticMission {
    int MissionId = 0;
    int NeedMissionId = 0;
    int CharaId = 0;
    std::string MissionContents;
    int SortNum = 0;
    int Denominator = 0;
    int RewardItemId = 0;
    int RewardItemNum = 0;
    bool AlwaysDispFlg = false;
  };

  struct StaticCharaMission {
    int CharaId = 0;
    std::vector<Shared<StaticMission>> MissionList;
  };

  struct DynamicCharaMission {
    // Replaced by every report of the server, so fetch it again after a command.
    struct MissionOne {
      MissionOne(const Protocol::Mission& mission, const StaticMission& staticMission);

      bool CanReceive() const { return !Received && Numerator >= Denominator; }
      Protocol::AcceptMission MakeAcceptMission() const { return {MissionId, KeyServerTime}; }

      int MissionId;
      int Denominator;
      int Numerator;
      bool Received;
      std::int64_t KeyServerTime;
      int SortNum;
    };

    int CharaId = 0;
    OrderedMap<int, Shared<MissionOne>> MissionMap;
  };

  using DomainManager::DomainManager;

  // Also forgets the player's progress.
  void InitializeMstData(const MstManager& mstManager);

  // Never empty: a character without missions or progress gets a record that holds none.
  Shared<StaticCharaMission> GetStaticCharaMissionData(int chId) const;
  Shared<DynamicCharaMission> GetDynamicCharaMissionData(int chId) const;

  // Passes over the ordinary missions, which come in the same list.
  void UpdateUserDataByServer(const std::vector<Protocol::Mission>& srvMissionList);

  void RequestGetMissionList();
  void RequestActionMissionRewardOne(const DynamicCharaMission::MissionOne& targetMission);

  // By item id, how the last accept changed its count.
  OrderedMap<int, int> LastResultItemMap;

 private:
  void UpdateMission(const Protocol::Mission& srvMission);
  void CbMissionListCmd(const MissionListCmd& cmd);
  void CbMissionBonusAcceptCmd(const MissionBonusAcceptCmd& cmd);

  std::unordered_map<int, Shared<StaticMission>> staticMissionMap_;
  std::unordered_map<int, Shared<StaticCharaMission>> staticCharaMissionMap_;
  std::unordered_map<int, Shared<DynamicCharaMission>> dynamicCharaMissionMap_;
};
