// Following other players, both ways, and the lists of follows.
#include <algorithm>

#include "data/mst/mst_general.h"
#include "net/protocol/helper.h"
#include "sandbox/rules/helpers.h"

namespace sandbox {
namespace {

// The actions and the outcomes of HelperMineExcec, as the client numbers them.
enum class FollowAction { kApply = 1, kRelease = 2, kFollowerRelease = 3 };
enum class FollowOutcome { kSuccess = 1, kUnknown = 2, kMyOver = 3, kOtherOver = 4 };

const MstAppConfig& Config(Call& call) { return call.server.master.Rows<MstAppConfig>().at(0); }

int CountWhere(const std::vector<Follow>& follows, int Follow::* side, int friendId) {
  return static_cast<int>(std::ranges::count_if(follows, [&](const Follow& f) { return f.*side == friendId; }));
}

const Follow* FindFollow(const std::vector<Follow>& follows, int follower, int followed) {
  return FindWhere(follows, [=](const Follow& f) { return f.follower == follower && f.followed == followed; });
}

FollowsUser FollowsUserOf(Call& call, const Account& other) {
  const Shared<Helper> helper = HelperRecordOf(call, other);
  FollowsUser user{.friend_id = helper->friend_id,
                   .user_name = helper->user_name,
                   .level = helper->level,
                   .last_login_time = helper->last_login_time,
                   .is_receive_follow = helper->is_receive_follow,
                   .is_receive_follow_datetime = helper->is_receive_follow_datetime,
                   .is_send_follw = helper->is_send_follw,
                   .is_send_follw_datetime = helper->is_send_follw_datetime,
                   .comment = helper->comment};
  for (const Chara& lent : helper->help_charas) {
    user.help_charas.push_back({.chara_id = lent.chara_id,
                                .level = lent.level,
                                .rank = lent.rank,
                                .select_faceicon_id = lent.select_faceicon_id,
                                .promote_num = lent.promote_num,
                                .limit_over_num = lent.limit_over_num,
                                .kizunalimit_over_num = lent.kizuna_limit_over_num,
                                .acessory_equip = lent.accessory ? 1 : 0});
  }
  return user;
}

// Everyone whom the caller follows or who follows the caller, once each, as they are stored: a list holds none of them,
// so that their own calls go on beside it.
void OnFollowsList(Call& call, const FollowsListRequest&, FollowsListResponse& response) {
  const int me = call.GetHoldings().player.friend_id;
  std::vector<int> others;
  for (const Follow& follow : call.server.accounts.FollowsOf(me)) {
    const int other = follow.follower == me ? follow.followed : follow.follower;
    if (!Contains(others, other)) others.push_back(other);
  }
  for (const int other : others) {
    if (const Account* account = ReadByFriendId(call, other))
      response.followsList.push_back(FollowsUserOf(call, *account));
  }
}
SERVE(FollowsList);

// What the follows of a player change in turn: her followers, which a follow of hers counts up to the limit.
std::string FollowersOf(int friendId) { return fmt::format("followers of {}", friendId); }

// A follow changes the follows, not the players: the target is only read, and her followers held while counted.
FollowOutcome Apply(Call& call, FollowAction action, int target) {
  AccountStore& store = call.server.accounts;
  const int me = call.GetHoldings().player.friend_id;
  if (target == me || !ReadByFriendId(call, target)) return FollowOutcome::kUnknown;
  switch (action) {
    case FollowAction::kApply: {
      call.Hold(FollowersOf(target));
      const std::vector<Follow> mine = store.FollowsOf(me);
      if (FindFollow(mine, me, target)) return FollowOutcome::kSuccess;
      if (CountWhere(mine, &Follow::follower, me) >= Config(call).followLimit) return FollowOutcome::kMyOver;
      if (CountWhere(store.FollowsOf(target), &Follow::followed, target) >= Config(call).followerLimit) {
        return FollowOutcome::kOtherOver;
      }
      store.PutFollow({.follower = me, .followed = target, .since = call.now});
      return FollowOutcome::kSuccess;
    }
    case FollowAction::kRelease:
      store.RemoveFollow(me, target);
      return FollowOutcome::kSuccess;
    case FollowAction::kFollowerRelease:
      store.RemoveFollow(target, me);
      return FollowOutcome::kSuccess;
  }
  return FollowOutcome::kUnknown;
}

// A status for each target; every change of the call, on both sides, lands in its one transaction.
void OnHelperMineExcec(Call& call, const HelperMineExcecRequest& request, HelperMineExcecResponse& response) {
  const auto action = static_cast<FollowAction>(request.action_type);
  Require(
      action == FollowAction::kApply || action == FollowAction::kRelease || action == FollowAction::kFollowerRelease,
      "操作不正確");
  // No more at once than the player may follow, or be followed by.
  const int most = action == FollowAction::kFollowerRelease ? Config(call).followerLimit : Config(call).followLimit;
  if (Count(request.target_friend_id_list) > most) RefuseMalformed();
  const int me = call.GetHoldings().player.friend_id;
  for (const int target : request.target_friend_id_list) {
    FollowStatus status{.friend_id = target, .status = static_cast<int>(Apply(call, action, target))};
    // The list outlives the record found in it.
    const auto follows = call.server.accounts.FollowsOf(me);
    if (const Follow* out = FindFollow(follows, me, target)) status.is_send_follw_datetime = out->since;
    response.result_status.push_back(status);
  }
}
SERVE(HelperMineExcec);

}  // namespace
}  // namespace sandbox
