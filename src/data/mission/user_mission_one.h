// UserMissionOne: the player's progress on one mission in one of its periods. It is updated in place.
#pragma once

#include <cstdint>
#include <string>

#include "data/item/item_data.h"
#include "data/mission/static_mission_data.h"
#include "net/protocol/mission.h"

struct UserMissionOne {
  UserMissionOne() = default;
  // With `noClearForce` it starts without progress, whatever the server's record says.
  UserMissionOne(const StaticMissionData& mst, const Protocol::Mission& mission, bool noClearForce);

  // Leaves Received alone.
  void Update(const Protocol::Mission& mission);

  bool isClear() const { return numerator >= denominator; }
  bool IsClaimable() const { return isClear() && !Received; }
  Protocol::AcceptMission AcceptMission() const { return {missionId, keyServerTime}; }
  bool CompareAcceptMission(const Protocol::AcceptMission& acceptMission) const {
    return acceptMission.mission_id == missionId && acceptMission.mission_datetime == keyServerTime;
  }
  ItemData GetRewardItemData() const { return {rewardItemId, rewardItenNum}; }

  int missionId = 0;
  std::string missionContents;
  int sortNum = 0;
  int numerator = 0;
  int denominator = 0;
  int rewardItemId = 0;
  int rewardItenNum = 0;
  bool Received = false;
  int needAcceptMissionId = 0;
  bool alwaysDispFlg = false;
  bool IsSpecial = false;
  std::int64_t keyServerTime = 0;  // Names the period; 0 until the server has reported the mission.
};
