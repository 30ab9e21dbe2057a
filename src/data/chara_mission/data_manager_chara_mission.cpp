/*
 * Joins the master rows of character missions with the player's progress from the server.
 * InitializeMstData has to run first, because a reported mission is matched to its character
 * through the static map and dropped if it is not there. Replies then flow through UpdateMission
 * into one record per character. Accepting a reward marks the mission locally and works out the
 * item gains before the new assets are applied.
 */
#include "data/chara_mission/data_manager_chara_mission.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/mission/static_mission_data.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_mission.h"
#include "net/typed_command.h"

DataManagerCharaMission::DynamicCharaMission::MissionOne::MissionOne(const Protocol::Mission& mission,
                                                                     const StaticMission& staticMission)
    : MissionId(mission.mission_id),
      Denominator(staticMission.Denominator),
      Numerator(mission.mission_status),
      Received(mission.accept_flg == 1),
      KeyServerTime(mission.mission_datetime),
      SortNum(staticMission.SortNum) {}

void DataManagerCharaMission::InitializeMstData(const MstManager& mstManager) {
  staticMissionMap_.clear();
  staticCharaMissionMap_.clear();
  // Progress entries carry values copied from the old master rows, so they cannot outlive them.
  dynamicCharaMissionMap_.clear();
  for (const auto& row : mstManager.GetMst<MstCharaMissionData>()) {
    // For a repeated missionId the first row is kept.
    staticMissionMap_.try_emplace(row->missionId, Share(StaticMission{.MissionId = row->missionId,
                                                                      .NeedMissionId = row->needMissionId,
                                                                      .CharaId = row->charaId,
                                                                      .MissionContents = row->missionContents,
                                                                      .SortNum = row->sortNum,
                                                                      .Denominator = row->denom,
                                                                      .RewardItemId = row->rewardItemId,
                                                                      .RewardItemNum = row->rewardItemNum,
                                                                      .AlwaysDispFlg = row->alwaysDispFlg == 1}));
    const auto chara = GetStaticCharaMissionData(row->charaId);
    chara->MissionList.push_back(staticMissionMap_.at(row->missionId));
    // The getter may have returned a new record that the map does not hold yet; without this line
    // its mission would be lost.
    staticCharaMissionMap_[row->charaId] = chara;
  }
}

Shared<DataManagerCharaMission::StaticCharaMission> DataManagerCharaMission::GetStaticCharaMissionData(int chId) const {
  const auto held = ValueOr(staticCharaMissionMap_, chId);
  // The fallback is not stored, so changes made to it do not reach the manager. A held record, by
  // contrast, is shared with the caller.
  return held ? held : Share(StaticCharaMission{.CharaId = chId});
}

Shared<DataManagerCharaMission::DynamicCharaMission> DataManagerCharaMission::GetDynamicCharaMissionData(
    int chId) const {
  const auto held = ValueOr(dynamicCharaMissionMap_, chId);
  return held ? held : Share(DynamicCharaMission{.CharaId = chId});
}

void DataManagerCharaMission::UpdateUserDataByServer(const std::vector<Protocol::Mission>& srvMissionList) {
  for (const auto& mission : srvMissionList) UpdateMission(mission);
}

void DataManagerCharaMission::UpdateMission(const Protocol::Mission& srvMission) {
  const auto master = ValueOr(staticMissionMap_, srvMission.mission_id);
  if (!master) return;
  const auto progress = GetDynamicCharaMissionData(master->CharaId);
  progress->MissionMap[master->MissionId] = MakeShared<DynamicCharaMission::MissionOne>(srvMission, *master);
  dynamicCharaMissionMap_[master->CharaId] = progress;
}

void DataManagerCharaMission::RequestGetMissionList() {
  // Cleared when asking, not when the answer arrives, so a flag raised in the meantime is not
  // wiped by the callback.
  DataManager::DmChara().CharaMissionUpdateRequired = false;
  DataManager::ServerRequest(MissionListCmd::Create({ToInt(MissionType::FRIENDS)}),
                             {this, &DataManagerCharaMission::CbMissionListCmd});
}

void DataManagerCharaMission::CbMissionListCmd(const MissionListCmd& cmd) {
  // This reply replaces all progress, so missions it lacks disappear. UpdateUserDataByServer by
  // itself only merges.
  dynamicCharaMissionMap_.clear();
  UpdateUserDataByServer(cmd.GetResponse()->missions);
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerCharaMission::RequestActionMissionRewardOne(const DynamicCharaMission::MissionOne& targetMission) {
  // Emptied before sending, so the previous gains are not taken for the result of this request.
  LastResultItemMap.clear();
  DataManager::ServerRequest(
      MissionBonusAcceptCmd::Create(std::nullopt, std::vector{targetMission.MakeAcceptMission()}),
      {this, &DataManagerCharaMission::CbMissionBonusAcceptCmd});
}

void DataManagerCharaMission::CbMissionBonusAcceptCmd(const MissionBonusAcceptCmd& cmd) {
  // The claimed missions are read back from the request, and Received is set on the existing
  // entry. A mission without master row or progress is passed over.
  for (const auto& claim : OrEmpty(cmd.GetRequest().accept_mission_list)) {
    const auto master = ValueOr(staticMissionMap_, claim.mission_id);
    if (!master) continue;
    const auto mission = ValueOr(GetDynamicCharaMissionData(master->CharaId)->MissionMap, claim.mission_id);
    if (mission) mission->Received = true;
  }
  const Protocol::Assets& assets = cmd.GetResponse()->assets;
  LastResultItemMap.clear();
  for (const auto& item : OrEmpty(assets.update_item_list)) {
    // item_num is the new total, so the gain is the difference from the count still held: 12 held
    // and 15 reported gives 3. This must come before UpdateUserAssetByAssets, or the comparison
    // would be with the updated count.
    LastResultItemMap.try_emplace(item.item_id,
                                  item.item_num - DataManager::DmItem().GetUserItemData(item.item_id).num);
  }
  DataManager::UpdateUserAssetByAssets(assets);
}
