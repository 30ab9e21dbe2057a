/*
 * Asks the server about helpers and follows, and keeps the answers for the getters. The rental,
 * search and follow requests reset their old result before sending, so a refusal cannot be
 * mistaken for an answer; the callbacks then fill it in. Players are shared records, so a flag
 * changed through one list shows wherever the same record is held. The static routines chain a
 * search, some checks and the shell's window.
 */
#include "data/helper/data_manager_helper.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "net/typed_command.h"

namespace {

constexpr int kRentalCacheMinutes = 5;
constexpr int kFallbackCharaId = 1;

bool IsMe(int friendId) { return friendId == DataManager::DmUserInfo().friendId; }

}  // namespace

int DataManagerHelper::SendFollowNum() const { return DataManager::DmServerMst().MstAppConfig.followLimit; }

int DataManagerHelper::ReceiveFollowNum() const { return DataManager::DmServerMst().MstAppConfig.followerLimit; }

void DataManagerHelper::RequestGetRentalHelper(int questOneId) {
  // One time covers the whole map. An answer at 12:00 sets it to 12:05, and one for another quest
  // at 12:04 moves it to 12:09 for both; at 12:09 exactly all lists are dropped.
  if (rentalHelperNextResetTime_ <= TimeManager::Now()) rentalHelperMap_.clear();
  if (const auto cached = rentalHelperMap_.find(questOneId); cached != rentalHelperMap_.end()) {
    // A copy of the list, so adding or removing helpers through GetRentalHelperList leaves the
    // cached one as it was. The records themselves are shared.
    currentRentalHelperList_ = cached->second;
    return;
  }
  // Until the answer, and for good after a refusal: the last quest's helpers are not this one's.
  currentRentalHelperList_.clear();
  DataManager::ServerRequest(HelperBattleListCmd::Create(questOneId),
                             {this, &DataManagerHelper::CbHelperBattleListCmd});
}

void DataManagerHelper::CbHelperBattleListCmd(const HelperBattleListCmd& cmd) {
  HelperList helpers;
  for (const auto& record : cmd.GetResponse()->helperList) {
    // Skips null records and the player's own.
    if (record && !IsMe(record->friend_id)) helpers.push_back(MakeShared<HelperPackData>(record));
  }
  // Keeps the promise that a list is never empty after an answer: the dummy has friendId -1 and
  // the default name.
  if (helpers.empty()) helpers.push_back(HelperPackData::MakeTutorialDummy(kFallbackCharaId, ""));
  // Filed under the quest of the request. This copy must come before the move below, which empties
  // helpers.
  rentalHelperMap_[cmd.GetRequest().questone_id] = helpers;
  currentRentalHelperList_ = std::move(helpers);
  rentalHelperNextResetTime_ = TimeManager::Now().AddMinutes(kRentalCacheMinutes);
}

// The earliest time rather than now, which a later correction of the clock could turn into the future.
void DataManagerHelper::ClearRentalHelperNextResetTime() { rentalHelperNextResetTime_ = DateTime::Min(); }

void DataManagerHelper::RequestGetFollowsList() {
  DataManager::ServerRequest(FollowsListCmd::Create(), {this, &DataManagerHelper::CbFollowsListCmd});
}

void DataManagerHelper::CbFollowsListCmd(const FollowsListCmd& cmd) {
  const auto answer = cmd.GetResponse();
  // Both lists are rebuilt from nothing, so a player who is absent from the answer disappears from
  // them.
  sendFollowHelperList_.clear();
  receiveFollowHelperList_.clear();
  // A mutual follow may come as one entry for each direction: it becomes one record in both lists, so that a change
  // of either side shows in both.
  std::unordered_map<int, Shared<HelperPackData>> players;
  for (const auto& user : answer->followsList) {
    if (IsMe(user.friend_id)) continue;
    const bool sends = user.is_send_follw != 0;
    const bool receives = user.is_receive_follow != 0;
    auto& player = players[user.friend_id];
    if (!player) {
      player = MakeShared<HelperPackData>(user);
      // The constructor has already copied both flags from this entry. They are cleared because
      // below they also tell whether the player has been put in each list.
      player->isSendFollow = false;
      player->isReceiveFollow = false;
    }
    // If player 7 comes once as followed and once as follower, the second entry finds the same
    // record and adds it to the other list. A repeated direction adds nothing.
    if (sends && !player->isSendFollow) {
      player->isSendFollow = true;
      player->sendFollowTime = PrjUtil::ConvertTimeToDateTime(user.is_send_follw_datetime);
      sendFollowHelperList_.push_back(player);
    }
    if (receives && !player->isReceiveFollow) {
      player->isReceiveFollow = true;
      player->receiveFollowTime = PrjUtil::ConvertTimeToDateTime(user.is_receive_follow_datetime);
      receiveFollowHelperList_.push_back(player);
    }
  }
  DataManager::UpdateUserAssetByAssets(answer->assets);
}

void DataManagerHelper::RequestSearchHelper(int friendId) {
  // Without this, a search that fails would leave the previous player as its result.
  searchHelper_ = nullptr;
  DataManager::ServerRequest(HelperSearchCmd::Create(friendId), {this, &DataManagerHelper::CbHelperSearchCmd});
}

void DataManagerHelper::CbHelperSearchCmd(const HelperSearchCmd& cmd) {
  const auto answer = cmd.GetResponse();
  if (answer->result_status != 0 && answer->helper) searchHelper_ = MakeShared<HelperPackData>(answer->helper);
}

void DataManagerHelper::RequestActionMineHelper(const HelperList& helperPackList, ActionType actionType) {
  // Stays INVALID if the answer brings no status.
  lastExeStatusType_ = ExeStatusType::INVALID;
  // The callback holds its own copy of the list, since the caller's may be gone when the answer
  // comes. ApplyAction needs these records for players who are in neither follow list.
  DataManager::ServerRequest(
      HelperMineExcecCmd::Create(ToInt(actionType), Select(helperPackList, &HelperPackData::friendId)),
      {this, [this, helperPackList](const HelperMineExcecCmd& cmd) { CbHelperMineExcecCmd(cmd, helperPackList); }});
}

void DataManagerHelper::CbHelperMineExcecCmd(const HelperMineExcecCmd& cmd, const HelperList& requestHelperPackList) {
  for (const auto& result : cmd.GetResponse()->result_status) {
    const auto status = static_cast<ExeStatusType>(result.status);
    // A success sticks, otherwise the last status wins: FAIL_UNK, SUCCESS, FAIL_MY_OVER ends as
    // SUCCESS, but FAIL_UNK, FAIL_MY_OVER as FAIL_MY_OVER.
    if (lastExeStatusType_ != ExeStatusType::SUCCESS) lastExeStatusType_ = status;
    if (status == ExeStatusType::SUCCESS) {
      ApplyAction(static_cast<ActionType>(cmd.GetRequest().action_type), result, requestHelperPackList);
    }
  }
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerHelper::ApplyAction(ActionType action, const Protocol::FollowStatus& status,
                                    const HelperList& requestHelperPackList) {
  const auto isTarget = [&status](const auto& player) { return player->friendId == status.friend_id; };
  // Matched by id, because the record in the request may be another object for the same player.
  const auto follower = FirstWhere(receiveFollowHelperList_, isTarget);
  switch (action) {
    case ActionType::FOLLOW_APPLY: {
      // A follower followed back stays one record in both lists.
      const auto player = follower ? follower : FirstWhere(requestHelperPackList, isTarget);
      // The record asked about may differ from the one that goes into the list. It is marked too,
      // so that its holder sees the follow and RequestFollowApply does not offer it again.
      if (const auto asked = FirstWhere(requestHelperPackList, isTarget)) asked->isSendFollow = true;
      // Null when the status names someone who is neither a follower nor in the request.
      if (!player) break;
      player->isSendFollow = true;
      player->sendFollowTime = PrjUtil::ConvertTimeToDateTime(status.is_send_follw_datetime);
      // The check by id keeps a player from being listed twice.
      if (std::ranges::none_of(sendFollowHelperList_, isTarget)) sendFollowHelperList_.push_back(player);
      break;
    }
    case ActionType::FOLLOW_RELEASE:
      // Leaves only the list of players followed; someone who also follows the player stays in the
      // other list, with the flag cleared.
      std::erase_if(sendFollowHelperList_, isTarget);
      if (follower) follower->isSendFollow = false;
      break;
    case ActionType::FOLLOWER_RELEASE:
      // The mirror case: a follower who is also followed stays in the list of players followed.
      std::erase_if(receiveFollowHelperList_, isTarget);
      if (const auto followed = FirstWhere(sendFollowHelperList_, isTarget)) followed->isReceiveFollow = false;
      break;
    case ActionType::INVALID:
      break;
  }
}

Routine DataManagerHelper::RequestFollowApply(int friendId) {
  DataManager::DmHelper().RequestSearchHelper(friendId);
  // The result can be read only after this wait, as the request has just set it to null.
  if (!co_await RequestsAnswered()) co_return;
  co_await RequestFollowApply(DataManager::DmHelper().GetSearchHelperResult(), ToInt(CharaDef::AttributeType::ALL),
                              true);
}

Routine DataManagerHelper::RequestFollowApply(Shared<HelperPackData> helperPackData, int attr, bool dispFavorite) {
  // A search that found nobody arrives here as null.
  if (!helperPackData || helperPackData->isDummy() || helperPackData->isSendFollow) co_return;
  co_await Upcall<Screens>::Get().FollowApply(helperPackData, attr, dispFavorite);
}

// Without the shell there is no window to ask in.
Routine DataManagerHelper::Screens::FollowApply(Shared<HelperPackData> /*helper*/, int /*attr*/,
                                                bool /*dispFavorite*/) {
  co_return;
}
