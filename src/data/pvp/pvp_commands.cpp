// The PvP commands. An answer finds its pack by season id: the PvP id names a definition, which seasons may share.
#include "core/prj_util.h"
#include "core/push/local_push_util.h"
#include "data/data_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "net/typed_command.h"

namespace {

// The values of re_flg.
constexpr int kSettle = 0;
constexpr int kOnlyRead = 1;

void RescheduleReminder() { LocalPushUtil::ResolveNotification(LocalPushUtil::NotificationID::PVP_STAMINA_RECOVERY); }

// Takes any answer part that has limit_chal_count and last_chal_datetime, which lets the opponent
// list, the recovery and the battle end share it. The StaminaInfo is changed in place, so whoever
// shares it sees the new stock.
void SetChallenges(const PvpPackData& pack, const auto& report) {
  pack.dynamicData->userInfo.pvpStaminaInfo->update(report.limit_chal_count,
                                                    PrjUtil::ConvertTimeToTicks(report.last_chal_datetime));
  RescheduleReminder();
}

}  // namespace

// The flag travels in the request, and CbPvPCmd reads it back from there to know whether this was
// a settlement.
void DataManagerPvp::RequestGetPvpInfo(bool isEventSolution, int solutionPvpSeasonId) {
  DataManager::ServerRequest(PvPCmd::Create(isEventSolution ? kSettle : kOnlyRead, solutionPvpSeasonId),
                             {this, &DataManagerPvp::CbPvPCmd});
}

void DataManagerPvp::CbPvPCmd(const PvPCmd& cmd) {
  // The packs are rebuilt, not updated: a caller that kept a pack from before still holds the old
  // object and has to look it up again by season id.
  pvpPackDataList_.clear();
  for (const auto& info : cmd.GetResponse()->pvp_info_list) {
    const auto season = GetPvpStaticDataBySeasonID(info.season_id);
    // The player's side is built from the master side, which supplies the type and the defence
    // tiers, so a season unknown to the master data gets no pack.
    if (!season) continue;
    pvpPackDataList_.push_back(Share(PvpPackData{
        .seasonId = info.season_id, .staticData = season, .dynamicData = MakeShared<PvpDynamicData>(info, *season)}));
  }
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  if (cmd.GetRequest().re_flg == kSettle) RescheduleReminder();
}

void DataManagerPvp::RequestRefreshEnemyList(int pvpSeasonId) {
  DataManager::ServerRequest(PvPOppUpdateListCmd::Create(TypeIdOf(pvpSeasonId), pvpSeasonId, ServerIdOf(pvpSeasonId)),
                             {this, &DataManagerPvp::CbPvPOppUpdateListCmd});
}

void DataManagerPvp::CbPvPOppUpdateListCmd(const PvPOppUpdateListCmd& cmd) {
  const auto pack = GetPvpPackDataBySeasonID(cmd.GetRequest().season_id);
  // The packs may have been replaced between request and answer. If the season is no longer among
  // them, there is nothing to write the opponents and challenges to.
  if (!pack) return;
  // Replaces the opponents and sorts them again; EnemyInfo objects handed out earlier are not
  // changed.
  pack->dynamicData->SetEnemies(cmd.GetResponse()->opp_user_list);
  SetChallenges(*pack, *cmd.GetResponse());
}

void DataManagerPvp::RequestRecoveryPvpStamina(int pvpSeasonId) {
  DataManager::ServerRequest(PvPChalRecoveryCmd::Create(TypeIdOf(pvpSeasonId), pvpSeasonId),
                             {this, &DataManagerPvp::CbPvPChalRecoveryCmd});
}

void DataManagerPvp::CbPvPChalRecoveryCmd(const PvPChalRecoveryCmd& cmd) {
  const auto pack = GetPvpPackDataBySeasonID(cmd.GetRequest().season_id);
  if (!pack) return;
  SetChallenges(*pack, *cmd.GetResponse());
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerPvp::RequestActionPvPStart(int pvpSeasonId, const PvpDynamicData::EnemyInfo& enemy, int useStamina) {
  // Cleared before sending, so that a waiting caller cannot take the response of an earlier battle
  // for this one.
  lastPvPStartResponse = nullptr;
  DataManager::ServerRequest(
      PvPStartCmd::Create(TypeIdOf(pvpSeasonId), pvpSeasonId, ServerIdOf(pvpSeasonId), enemy.friendId, useStamina),
      {this, &DataManagerPvp::CbPvPStartCmd});
}

void DataManagerPvp::CbPvPStartCmd(const PvPStartCmd& cmd) { lastPvPStartResponse = cmd.GetResponse(); }

void DataManagerPvp::RequestActionPvPEnd(bool isWin, int finishTurnNum, int pvpSeasonId, std::int64_t hash_id,
                                         Difficulty difficulty, int okawariCnt, int maxChainNum, int chainCnt,
                                         int maxDamage, int pelkaStatus) {
  // Even without a pack the end is sent, so that the server closes the session.
  const auto pack = GetPvpPackDataBySeasonID(pvpSeasonId);
  // Both results are reset before the request goes out. The end result is a new object, so one
  // that a screen still holds keeps its figures.
  lastPvPEndResponse = nullptr;
  // The points must be noted now, because CbPvPEndCmd overwrites them in the pack. With 460 before
  // and 485 after the battle, getPvpPoint gives 25; without a pack the count starts from 0.
  lastPvPEndResult_ = Share(PvPEndResult{.befPvpPoint = pack ? pack->dynamicData->userInfo.pvpPoint : 0});
  // The difficulty is not among the request's values, so the lambda carries it to the callback,
  // which needs it for the champion coins and the opponent factor.
  DataManager::ServerRequest(PvPEndCmd::Create(TypeIdOf(pvpSeasonId), pvpSeasonId, ServerIdOf(pvpSeasonId), hash_id,
                                               finishTurnNum, isWin ? PvPEndResult::kWon : PvPEndResult::kLost,
                                               okawariCnt, maxChainNum, chainCnt, maxDamage, pelkaStatus),
                             {this, [this, difficulty](const PvPEndCmd& cmd) { CbPvPEndCmd(cmd, difficulty); }});
}

void DataManagerPvp::CbPvPEndCmd(const PvPEndCmd& cmd, Difficulty difficulty) {
  const auto& request = cmd.GetRequest();
  const auto answer = cmd.GetResponse();
  // Stored ahead of the pack check, so the response is available even for a season that has no
  // pack.
  lastPvPEndResponse = answer;
  const auto pack = GetPvpPackDataBySeasonID(request.season_id);
  if (!pack) return;
  SetChallenges(*pack, answer->pvp_result);
  pack->dynamicData->userInfo.pvpPoint = answer->pvp_result.pvp_point;
  // Has to come before the next two lines, which copy the special reward that it finds. As the
  // result object was new, a battle without such a reward copies the empty defaults and thereby
  // removes the reward of the battle before.
  lastPvPEndResult_->Read(*pack->staticData, request, *answer, difficulty);
  informationPvpSpecialEffect_.specialRewardType = lastPvPEndResult_->specialRewardType;
  informationPvpSpecialEffect_.specialRewardItem = lastPvPEndResult_->specialRewardItem;
  // Passing false for isInit records the win or loss and announces the newly released effects to
  // the lobby.
  UpdateReleasePvpSpecialEffectList(answer->pvpspecialReleaseIdList, false,
                                    request.battle_result == PvPEndResult::kWon);
  DataManager::UpdateUserAssetByAssets(answer->assets);
}

void DataManagerPvp::RequestActionPvPDeckSelect(int pvpSeasonId, int deckId) {
  DataManager::ServerRequest(PvPDeckSelectCmd::Create(TypeIdOf(pvpSeasonId), pvpSeasonId, deckId),
                             {this, &DataManagerPvp::CbPvPDeckSelectCmd});
}

void DataManagerPvp::CbPvPDeckSelectCmd(const PvPDeckSelectCmd& cmd) {
  if (const auto pack = GetPvpPackDataBySeasonID(cmd.GetRequest().season_id)) {
    // The deck changes only once the server has answered, and the id is taken from the request.
    pack->dynamicData->userInfo.currentDeckId = cmd.GetRequest().deck_id;
  }
}
