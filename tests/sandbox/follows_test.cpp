// Follows both ways, the lists of follows, and what a follow holds while others play.
#include <future>

#include "net/protocol/helper.h"
#include "net/protocol/tree_house.h"
#include "sandbox/rules/helpers.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kApply = 1;
constexpr int kRelease = 2;
constexpr int kFollowerRelease = 3;
constexpr int kSuccess = 1;
constexpr int kUnknown = 2;
constexpr int kMyOver = 3;
constexpr int kOtherOver = 4;
constexpr int kFollowLimit = 50;

class FollowsEndpointTest : public SandboxTest {
 protected:
  FollowsEndpointTest() {
    Register();
    mine = me;
    myFriendId = Stored().holdings.player.friend_id;
    Register();
    theirs = me;
    theirFriendId = Stored().holdings.player.friend_id;
    As(mine);
  }

  void As(const RegistAccountResponse& account) { me = account; }
  std::vector<FollowsUser> List() { return Send<FollowsListDescriptor>().followsList; }
  int Excec(int action, std::vector<int> targets, int at = 0) {
    const auto answer =
        Send<HelperMineExcecDescriptor>({.action_type = action, .target_friend_id_list = std::move(targets)});
    return answer.result_status.at(static_cast<std::size_t>(at)).status;
  }

  RegistAccountResponse mine;
  RegistAccountResponse theirs;
  int myFriendId = 0;
  int theirFriendId = 0;
};

TEST_F(FollowsEndpointTest, AFollowShowsOnBothAccountsOnceAndGoesWhenEitherSideEndsIt) {
  const Message follow =
      Compose<HelperMineExcecDescriptor>({.action_type = kApply, .target_friend_id_list = {theirFriendId}});
  const auto first = Deliver<HelperMineExcecResponse>(follow);
  EXPECT_EQ(ToJson(Deliver<HelperMineExcecResponse>(follow)), ToJson(first));
  ASSERT_EQ(first.result_status.at(0).status, kSuccess);
  EXPECT_EQ(Excec(kApply, {theirFriendId}), kSuccess);

  const std::vector<FollowsUser> mineListed = List();
  ASSERT_EQ(mineListed.size(), 1U);
  EXPECT_EQ(mineListed[0].friend_id, theirFriendId);
  EXPECT_EQ(mineListed[0].is_send_follw, 1);
  EXPECT_EQ(mineListed[0].is_receive_follow, 0);
  As(theirs);
  const std::vector<FollowsUser> theirsListed = List();
  ASSERT_EQ(theirsListed.size(), 1U);
  EXPECT_EQ(theirsListed[0].friend_id, myFriendId);
  EXPECT_EQ(theirsListed[0].is_receive_follow, 1);

  // Following back makes one record that shows both ways; the follower removed, only the other way stays.
  EXPECT_EQ(Excec(kApply, {myFriendId}), kSuccess);
  ASSERT_EQ(List().size(), 1U);
  EXPECT_EQ(List()[0].is_send_follw + List()[0].is_receive_follow, 2);
  EXPECT_EQ(Excec(kFollowerRelease, {myFriendId}), kSuccess);
  ASSERT_EQ(List().size(), 1U);
  EXPECT_EQ(List()[0].is_receive_follow, 0);
  EXPECT_EQ(Excec(kRelease, {myFriendId}), kSuccess);
  EXPECT_TRUE(List().empty());
  As(mine);
  EXPECT_TRUE(List().empty());
}

TEST_F(FollowsEndpointTest, EachTargetHasItsStatusAtEitherSidesLimit) {
  Apply([&](Call& call) {
    OpenHelperPool(call);
    for (int k = 0; k < kFollowLimit; ++k) {
      call.server.accounts.PutFollow({.follower = 40'000'000 + k, .followed = PoolFriendId(1), .since = call.now});
    }
  });
  const auto answer = Send<HelperMineExcecDescriptor>(
      {.action_type = kApply, .target_friend_id_list = {PoolFriendId(0), PoolFriendId(1), myFriendId, 12345}});
  std::vector<int> statuses;
  for (const FollowStatus& status : answer.result_status) statuses.push_back(status.status);
  EXPECT_THAT(statuses, testing::ElementsAre(kSuccess, kOtherOver, kUnknown, kUnknown));
  EXPECT_GT(answer.result_status.at(0).is_send_follw_datetime, 0);

  Apply([&](Call& call) {
    for (int k = 1; k < kFollowLimit; ++k) {
      call.server.accounts.PutFollow({.follower = myFriendId, .followed = 41'000'000 + k, .since = call.now});
    }
  });
  EXPECT_EQ(Excec(kApply, {PoolFriendId(2)}), kMyOver);
  EXPECT_TRUE(IsRefused<HelperMineExcecDescriptor>({.action_type = 9, .target_friend_id_list = {PoolFriendId(2)}}));
}

// No more targets at once than the player may follow (or be followed by, to release followers): past that, the
// request is the client's fault, and nothing of it is applied.
TEST_F(FollowsEndpointTest, ARequestNamesNoMoreTargetsThanTheLimits) {
  std::vector<int> pool;
  Apply([&](Call& call) { pool = PoolFriendIds(call); });
  ASSERT_GE(pool.size(), 2U);
  const struct {
    int action;
    int targets;
    bool isRefused;
  } cases[] = {
      {kApply, kFollowLimit + 1, true},           {kApply, 100, true},           {kRelease, kFollowLimit + 1, true},
      {kFollowerRelease, kFollowLimit + 1, true}, {kApply, kFollowLimit, false}, {kRelease, kFollowLimit, false},
      {kFollowerRelease, kFollowLimit, false},
  };
  for (const auto& [action, count, isRefused] : cases) {
    // The pool's players, then ids that nobody has.
    std::vector<int> targets;
    for (int k = 0; k < count; ++k) targets.push_back(k < Count(pool) ? pool.at(k) : 50'000'000 + k);
    const Response answer =
        Deliver(Compose<HelperMineExcecDescriptor>({.action_type = action, .target_friend_id_list = targets}));
    EXPECT_EQ(answer.IsError() ? answer.error_code->id : 0, isRefused ? ToInt(ErrorId::kBadRequest) : 0)
        << action << " " << count;
    if (isRefused) EXPECT_TRUE(List().empty()) << action << " " << count;
  }
}

// A list of follows and a follow only read the other players, and a visit changes the one whose room it is: while the
// others' own calls hold them (in the middle of a home check, say), all three are answered, and the follow holds the
// target's followers alone.
TEST_F(FollowsEndpointTest, ListsFollowsAndVisitsWaitForNoneOfThePlayersTheyDoNotChange) {
  std::vector<int> pool;
  Apply([&](Call& call) { pool = PoolFriendIds(call); });
  EXPECT_EQ(Excec(kApply, {theirFriendId, pool.at(0)}), kSuccess);
  As(theirs);
  EXPECT_EQ(Excec(kApply, {myFriendId}), kSuccess);
  As(mine);

  // The other player's own call, the pool's (a visit of a room of the pool's, say) and the pool's account holds.
  std::optional<Call> playing(std::in_place, *server);
  playing->Hold(theirs.account_id);
  for (const int index : {1, 2, 3}) playing->Hold(std::string(kPoolAccountPrefix) + std::to_string(index));
  const Message list = Compose<FollowsListDescriptor>();
  const Message follow =
      Compose<HelperMineExcecDescriptor>({.action_type = kApply, .target_friend_id_list = {pool.at(1)}});
  // A visit changes the room's owner alone, of the pool too.
  const Message visit = Compose<MasterRoomVisitDescriptor>({.friend_id = pool.at(4)});
  auto answers = std::async(std::launch::async, [&] {
    auto answered = std::pair(Deliver<FollowsListResponse>(list), Deliver<HelperMineExcecResponse>(follow));
    EXPECT_FALSE(Deliver(visit).IsError());
    return answered;
  });
  const bool isAnswered = answers.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  playing.reset();
  EXPECT_TRUE(isAnswered);
  const auto [listed, followed] = answers.get();
  EXPECT_EQ(listed.followsList.size(), 2U);
  ASSERT_EQ(followed.result_status.size(), 1U);
  EXPECT_EQ(followed.result_status[0].status, kSuccess);
}

}  // namespace
}  // namespace sandbox
