#include "data/new_flg_category.h"
#include "net/protocol/helper.h"
#include "net/protocol/player.h"
#include "net/protocol/system.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using AccountTest = SandboxTest;

TEST_F(AccountTest, ALoginBringsThePlayerAtTheChosenStepAndParty1) {
  for (const auto& [kind, step] :
       {std::pair(PlayerKind::Starter, 23), std::pair(PlayerKind::Veteran, 23), std::pair(PlayerKind::New, 1)}) {
    options.player = kind;
    Restart();
    Register();
    const LoginResponse login = Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
    EXPECT_EQ(login.assets.player_info->tutorial_step, step);
    EXPECT_EQ(login.decks.at(0).deck_id, 1);
    // An absent list would leave the client's earlier one in place.
    EXPECT_TRUE(login.rewardinfoList && login.loginLogList);
  }
}

TEST_F(AccountTest, AVeteranHasSeenTheGuidesOfTheFirstVisits) {
  const auto flagsOf = [&](PlayerKind kind, NewFlgCategory category) {
    options.player = kind;
    Restart();
    Register();
    const auto flags = Send<NewFlgGetListDescriptor>({.category = ToInt(category)}).new_flg_list;
    return Select(flags, [](const NewFlg& flag) { return std::pair(flag.any_id, flag.new_mgmt_flg); });
  };
  using testing::Pair;
  const auto common = flagsOf(PlayerKind::Veteran, NewFlgCategory::COMMON);
  EXPECT_THAT(common, testing::IsSupersetOf({Pair(1, 1), Pair(9, 1), Pair(13, 1), Pair(14, 2)}));
  // All but the picnic's pages and the dojo's first visit, which the veteran is still to see.
  for (const int unseen : {3, 8}) EXPECT_THAT(common, testing::Not(testing::Contains(Pair(unseen, testing::_))));
  EXPECT_THAT(flagsOf(PlayerKind::Veteran, NewFlgCategory::CHARAGROWTUTORIAL),
              testing::ElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 1), Pair(4, 1), Pair(5, 1)));
  EXPECT_THAT(flagsOf(PlayerKind::Starter, NewFlgCategory::CHARAGROWTUTORIAL), testing::IsEmpty());
}

TEST_F(AccountTest, ALoginListsTheEarlierOnesLatestFirst) {
  Register();
  std::vector<std::int64_t> earlier;
  for (int day = 0; day < 3; ++day) {
    const LoginResponse login = Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
    EXPECT_EQ(login.loginLogList, earlier);
    earlier.insert(earlier.begin(), login.server_time);
    clock.Advance(TimeSpan::FromDays(1));
  }
}

// Accounts and sessions are named from a stream of their own: under one seed, a player who logged in more often meets
// the same drops and prizes.
TEST_F(AccountTest, LoginsChangeNothingThatTheGameDrawsLater) {
  const auto nextDraws = [&](int logins) {
    Restart();
    Register();
    for (int login = 0; login < logins; ++login) Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
    return std::vector{server->random.Range(0, 1'000'000), server->random.Range(0, 1'000'000)};
  };
  const std::vector<int> once = nextDraws(1);
  EXPECT_EQ(nextDraws(4), once);
  EXPECT_EQ(nextDraws(0), once);
}

// The terms are accepted at the title's tap, which comes after the login of the start that made the account: until the
// login after a tap, the status check tells the title to ask them.
TEST_F(AccountTest, TheTermsReadAsAcceptedFromTheLoginAfterTheFirstTap) {
  Register();
  const auto accepted = [&] { return Send<StatusCheckDescriptor>({.uuid = me.uuid}).reaccept_flg; };
  EXPECT_EQ(accepted(), 0);
  Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
  EXPECT_EQ(accepted(), 0) << "the start's own login, before the title";
  Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
  EXPECT_EQ(accepted(), 1);
}

TEST_F(AccountTest, ALoginNeedsTheDeviceAndTheSecureId) {
  Register();
  EXPECT_TRUE(IsRefused<LoginDescriptor>({.uuid = me.uuid, .secure_id = std::string(32, '0')}));
  EXPECT_TRUE(IsRefused<LoginDescriptor>({.uuid = "other", .secure_id = SecureId()}));
}

TEST_F(AccountTest, ATransferNeedsThePasswordAndSupersedesTheOldDevice) {
  Register();
  const std::string password(32, 'A');
  const auto transfer = [&](const std::string& id, const std::string& digest) {
    return Send<AccountTransferDescriptor>({.transfer_id = id, .password = digest});
  };
  const auto status = [&](const std::string& uuid) {
    const StatusCheckResponse answer = Send<StatusCheckDescriptor>({.uuid = uuid});
    return std::pair(answer.result, answer.friend_code);
  };
  EXPECT_EQ(transfer("UNKNOWN", password).result, 101);
  EXPECT_EQ(transfer(me.transfer_id, "").result, 102);
  EXPECT_TRUE(IsRefused<AccountTransferPasswordRegistDescriptor>({{}, me.transfer_id, password, me.uuid, "wrong"}));
  Send<AccountTransferPasswordRegistDescriptor>({{}, me.transfer_id, password, me.uuid, SecureId()});
  EXPECT_EQ(transfer(me.transfer_id, std::string(32, 'B')).result, 103);

  const AccountTransferResponse moved = transfer(me.transfer_id, password);
  EXPECT_EQ(moved.account_id, me.account_id);
  EXPECT_EQ(status(moved.uuid), std::pair(1, Stored().holdings.player.friend_id));
  EXPECT_EQ(status(me.uuid), std::pair(101, 0));
  EXPECT_EQ(status(""), std::pair(1, 0));
  EXPECT_EQ(status("never seen"), std::pair(1, 0));
  EXPECT_TRUE(IsRefused<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()}));
  EXPECT_EQ(Send<LoginDescriptor>({.uuid = moved.uuid, .secure_id = SecureId()}).is_transfer_password, 1);
}

// The other players of the helper lists are stored as accounts on no device: a device that has none yet is not theirs,
// so its title shows no one's friend id and its first start asks for the terms.
TEST_F(AccountTest, ADeviceWithoutAnAccountIsNoOnesOnceTheOtherPlayersAreStored) {
  Register();
  constexpr int kFirstQuest = 10010101;
  ASSERT_FALSE(Send<HelperBattleListDescriptor>({.questone_id = kFirstQuest}).helperList.empty());
  const StatusCheckResponse answer = Send<StatusCheckDescriptor>({.uuid = ""});
  EXPECT_EQ(std::tie(answer.result, answer.not_regist_flg, answer.friend_code, answer.reaccept_flg),
            std::make_tuple(1, 1, 0, 0));
}

TEST_F(AccountTest, AProfileChangeTakesOnlyWhatAPlayerMayChooseAndAlwaysEchoes) {
  Register();
  const PlayerInfo before = Stored().holdings.player;
  EXPECT_TRUE(Send<PlayerInfoChangeDescriptor>({.playerInfo = before}).assets.player_info);

  PlayerInfo wanted = before;
  wanted.player_name = "<b>";
  wanted.comment = "你好";
  wanted.player_rank = 999;
  const auto answer = Send<PlayerInfoChangeDescriptor>({.playerInfo = wanted});
  const PlayerInfo& after = *answer.assets.player_info;
  EXPECT_EQ(std::pair(answer.result_name, answer.result_comment), std::pair(0, 1));
  EXPECT_EQ(std::tie(after.player_name, after.comment, after.player_rank),
            std::tie(before.player_name, wanted.comment, before.player_rank));
}

TEST_F(AccountTest, AFlagIsReplacedByCategoryAndId) {
  Register();
  Send<NewFlgUpdateDescriptor>({.new_flg_list = {{901, 1, 5}, {901, 2, 6}}});
  Send<NewFlgUpdateDescriptor>({.new_flg_list = {{901, 2, 7}}});
  const auto valuesOf = [&](int category) {
    const auto flags = Send<NewFlgGetListDescriptor>({.category = category}).new_flg_list;
    return Select(Where(flags, [](const NewFlg& flag) { return flag.any_id == 901; }), &NewFlg::new_mgmt_flg);
  };
  EXPECT_THAT(valuesOf(0), testing::ElementsAre(5, 7));
  EXPECT_THAT(valuesOf(2), testing::ElementsAre(7));
}

}  // namespace
}  // namespace sandbox
