// A request is answered once, and a moved account stays moved: the rules of the sessions on a table worked out by hand,
// then the clients that break them, a device that lost its account to another and a request played again off the wire.
#include "sandbox/frame/sessions.h"

#include "data/item/item_def.h"
#include "net/protocol/gacha.h"
#include "net/protocol/home.h"
#include "net/protocol/system.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ItemDef::ITEM_ID_STONE_FREE;
using ItemDef::ITEM_ID_STONE_UNION;

// A session that began at 1,000 and has answered up to 1,005, after one that ran from 500 to 520.
const std::vector<Session> kSessions{{"b", 1000, 1005}, {"a", 500, 520}};

TEST(SessionRules, ANumberSeenOrBehindTheRunningSessionsLastIsPlayedAgain) {
  struct Case {
    std::int64_t number;
    bool beginsSession;
    bool isPlayedAgain;
  };
  const Case cases[] = {
      {1006, false, false},  // The next request.
      {5000, false, false},  // A later one: the numbers between went to other servers.
      {1005, false, true},   // The last one, other than as its retry (which the stored exchange answers).
      {1002, false, true},   // One of the running session's.
      {999, false, true},    // Behind the running session's first.
      {510, false, true},    // One of the session before.
      {510, true, true},     // Its login, or a request of it, played as a login.
      {1000, true, true},    // The running session's login.
      {1006, true, false},   // A new login of the same run of the game.
      {200, true, false},    // A login from a device whose clock went back.
      {521, true, false},    // Between the two sessions.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlayedAgain(kSessions, c.number, c.beginsSession), c.isPlayedAgain) << c.number;
  }
  EXPECT_FALSE(IsPlayedAgain({}, 1, false));
}

TEST(SessionRules, ALoginBeginsASessionAndTheOthersExtendIt) {
  std::vector<Session> sessions = kSessions;
  RecordRequest(sessions, 1010, "b", false);
  EXPECT_EQ(sessions.front().last, 1010);
  RecordRequest(sessions, 200, "c", true);
  ASSERT_EQ(sessions.size(), 3U);
  EXPECT_EQ(ToJson(sessions.front()), ToJson(Session{"c", 200, 200}));
  for (int login = 0; login < 100; ++login) RecordRequest(sessions, 10'000 + login, "d", true);
  EXPECT_EQ(sessions.size(), kSessionsKept);
  EXPECT_EQ(sessions.front().first, 10'099);
}

class SessionsTest : public SandboxTest {
 protected:
  SessionsTest() {
    Register();
    Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
    Apply([](Call& call) { Grant(call, ITEM_ID_STONE_FREE, 1000); });
  }

  int Stones() const { return CountOf(Stored().holdings, ITEM_ID_STONE_FREE); }

  Message Pull() {
    return Compose<GachaExecDescriptor>(
        {.gacha_id = kMeteorGacha, .gacha_type = kSingle, .my_use_item_id = ITEM_ID_STONE_UNION});
  }

  static constexpr int kMeteorGacha = 1;
  static constexpr int kSingle = 1;
};

// After a move, nothing that the old device sends is answered as the account's: each command tells it that the
// account has moved, as its status check and its login do, and the new device plays on.
TEST_F(SessionsTest, EveryCommandOfTheOldDeviceGetsTheMovedAccountsAnswer) {
  const std::string password(32, 'A');
  Send<AccountTransferPasswordRegistDescriptor>({{}, me.transfer_id, password, me.uuid, SecureId()});
  const std::string oldDevice = client;
  const std::string oldUuid = me.uuid;
  client = "fedcba9876543210fedcba9876543210";
  const AccountTransferResponse moved =
      Send<AccountTransferDescriptor>({.transfer_id = me.transfer_id, .password = password});
  ASSERT_EQ(moved.account_id, me.account_id);

  client = oldDevice;
  const int stones = Stones();
  for (const Message& message : {Compose<HomeCheckDescriptor>(), Pull(), Compose<OptionGetDescriptor>()}) {
    const Response answer = Deliver(message);
    ASSERT_TRUE(answer.IsError()) << message.path;
    EXPECT_EQ(answer.error_code->id, ToInt(ErrorId::kBadAccount)) << message.path;
    EXPECT_EQ(answer.error_code->typ, ToInt(ActionTypeMask::TITLE)) << message.path;
  }
  EXPECT_EQ(Stones(), stones);
  EXPECT_EQ(Send<StatusCheckDescriptor>({.uuid = oldUuid}).result, 101);
  EXPECT_EQ(Deliver(Compose<LoginDescriptor>({.uuid = oldUuid, .secure_id = SecureId()})).error_code->id,
            ToInt(ErrorId::kBadAccount));

  client = "fedcba9876543210fedcba9876543210";
  Send<LoginDescriptor>({.uuid = moved.uuid, .secure_id = SecureId()});
  Send<HomeCheckDescriptor>();
  const int home = Stones();
  EXPECT_FALSE(Deliver(Pull()).IsError());
  EXPECT_EQ(Stones(), home - 25);
  // The new device's next run of the game, with a new cookie, logs in first.
  client = "00112233445566778899aabbccddeeff";
  Send<LoginDescriptor>({.uuid = moved.uuid, .secure_id = SecureId()});
  Send<HomeCheckDescriptor>();
}

// A request read off the wire and sent again later is refused, and changes nothing; sent again at once, as the
// client's retry of a lost answer is, it gets its answer again.
TEST_F(SessionsTest, ARequestPlayedAgainIsRefusedAndARetryAnsweredAgain) {
  const int before = Stones();
  const Message pull = Pull();
  const Message login = Compose<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
  const auto first = Deliver<GachaExecResponse>(pull);
  ASSERT_FALSE(first.IsError());
  EXPECT_EQ(ToJson(Deliver<GachaExecResponse>(pull)), ToJson(first));
  EXPECT_EQ(Stones(), before - 25);

  Send<HomeCheckDescriptor>();
  const int stones = Stones();
  for (const Message& again : {pull, login}) {
    const Response answer = Deliver(again);
    ASSERT_TRUE(answer.IsError()) << again.path;
    EXPECT_EQ(answer.error_code->id, ToInt(ErrorId::kBadRequest)) << again.path;
  }
  EXPECT_EQ(Stones(), stones);
  EXPECT_EQ(Stored().gacha.counters.at(0).total_sub_play_num, 1);

  // A later run of the game, then one whose clock went back, log in and play on.
  for (const std::int64_t run : {1'000'000, 500'000}) {
    Send<LoginDescriptor>({{._tm_ = run}, me.uuid, SecureId()});
    const Message next = Compose<GachaExecDescriptor>({{._tm_ = run + 1}, kMeteorGacha, kSingle, ITEM_ID_STONE_UNION});
    EXPECT_FALSE(Deliver(next).IsError()) << run;
  }
  EXPECT_EQ(Stones(), stones - 50);
}

}  // namespace
}  // namespace sandbox
