/*
 * Fills a player's mission from its master record and the server's report, and writes later
 * reports into it.
 */
#include "data/mission/user_mission_one.h"

// `noClearForce` ignores the reported progress and accept flag but still takes the period, so the
// record can be found by it.
UserMissionOne::UserMissionOne(const StaticMissionData& mst, const Protocol::Mission& mission, bool noClearForce)
    : missionId(mst.MissionId),
      missionContents(mst.MissionContents),
      sortNum(mst.SortNum),
      numerator(noClearForce ? 0 : mission.mission_status),
      denominator(mst.Denominator),
      rewardItemId(mst.RewardItemId),
      rewardItenNum(mst.RewardItemNum),
      Received(!noClearForce && mission.accept_flg == 1),
      needAcceptMissionId(mst.NeedMissionId),
      alwaysDispFlg(mst.AlwaysDispFlg),
      IsSpecial(mst.IsSpecial),
      keyServerTime(mission.mission_datetime) {}

// Moving the period along turns a placeholder into the record of the reported period.
void UserMissionOne::Update(const Protocol::Mission& mission) {
  numerator = mission.mission_status;
  keyServerTime = mission.mission_datetime;
}
