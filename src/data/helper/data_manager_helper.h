// DataManagerHelper: the helpers offered for a quest, the follow lists, and searching and following other players.
#pragma once

#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "data/helper/helper_pack_data.h"
#include "engine/base/routine.h"

class DataManagerHelper : public DomainManager {
 public:
  using HelperList = std::vector<Shared<HelperPackData>>;

  MEMBER_ENUM(ActionType, INVALID, FOLLOW_APPLY, FOLLOW_RELEASE, FOLLOWER_RELEASE);
  MEMBER_ENUM(ExeStatusType, INVALID, SUCCESS, FAIL_UNK, FAIL_MY_OVER, FAIL_OTHER_OVER);

  // The windows of the follow routines. See Upcall.
  struct Screens {
    virtual ~Screens() = default;
    // Asks over the player's row, sends the follow action and tells its outcome.
    virtual Routine FollowApply(Shared<HelperPackData> helper, int attr, bool dispFavorite);
  };

  using DomainManager::DomainManager;

  // The limits that the server enforces.
  int SendFollowNum() const;
  int ReceiveFollowNum() const;

  // Of the quest last asked for; never empty after an answer, empty while it is asked for and after a refusal. The
  // tutorial fills it by itself.
  HelperList& GetRentalHelperList() { return currentRentalHelperList_; }
  // The followers, and the players followed. Someone who is both may have one record in both lists.
  const HelperList& GetReceiveFollowHelperList() const { return receiveFollowHelperList_; }
  const HelperList& GetSendFollowHelperList() const { return sendFollowHelperList_; }
  Shared<HelperPackData> GetSearchHelperResult() const { return searchHelper_; }
  // SUCCESS when the last action succeeded for anyone, otherwise the last player's status.
  ExeStatusType GetLastExeStatusType() const { return lastExeStatusType_; }

  // Sends nothing while the quest's list is cached. All lists expire together, five minutes after the latest answer.
  void RequestGetRentalHelper(int questOneId);
  void ClearRentalHelperNextResetTime();
  void RequestGetFollowsList();
  void RequestSearchHelper(int friendId);
  void RequestActionMineHelper(const HelperList& helperPackList, ActionType actionType);

  // These end without a window for someone who is not found, a dummy, or followed already.
  static Routine RequestFollowApply(int friendId);
  static Routine RequestFollowApply(Shared<HelperPackData> helperPackData, int attr, bool dispFavorite);

 private:
  void ApplyAction(ActionType action, const Protocol::FollowStatus& status, const HelperList& requestHelperPackList);

  void CbHelperBattleListCmd(const HelperBattleListCmd& cmd);
  void CbFollowsListCmd(const FollowsListCmd& cmd);
  void CbHelperSearchCmd(const HelperSearchCmd& cmd);
  void CbHelperMineExcecCmd(const HelperMineExcecCmd& cmd, const HelperList& requestHelperPackList);

  std::unordered_map<int, HelperList> rentalHelperMap_;
  HelperList currentRentalHelperList_;
  HelperList receiveFollowHelperList_;
  HelperList sendFollowHelperList_;
  Shared<HelperPackData> searchHelper_;
  DateTime rentalHelperNextResetTime_;
  ExeStatusType lastExeStatusType_{};
};
