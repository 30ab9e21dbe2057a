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

// A session that began at 1,000 and has answered up to 1,005, after one that ran from 500 to 520; the sessions before
// them, no longer kept, ended at 100 at the latest.
Identity Kept(std::vector<Session> sessions = {{"b", 1000, 1005}, {"a", 500, 520}}, std::int64_t answeredUpTo = 100) {
  Identity identity;
  identity.sessions = std::move(sessions);
  identity.answered_up_to = answeredUpTo;
  return identity;
}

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
      {101, true, false},    // Above the sessions no longer kept.
      {100, true, true},     // The last of them, however long ago.
      {7, true, true},       // One of their logins.
      {7, false, true},      // One of their requests.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlayedAgain(Kept(), c.number, c.beginsSession), c.isPlayedAgain) << c.number;
  }
  EXPECT_FALSE(IsPlayedAgain({}, 1, false));
  EXPECT_FALSE(IsPlayedAgain({}, 1, true));
}

// Once as many sessions are kept as may be, a login is refused below the one that it would put out.
TEST(SessionRules, ALoginBelowTheSessionItWouldPutOutIsPlayedAgain) {
  std::vector<Session> full;
  for (std::int64_t login = kSessionsKept; login >= 1; --login) full.push_back({"d", 1000 * login, 1000 * login + 9});
  const Identity identity = Kept(full, 0);
  EXPECT_TRUE(IsPlayedAgain(identity, 1009, true));
  EXPECT_TRUE(IsPlayedAgain(identity, 500, true));
  EXPECT_FALSE(IsPlayedAgain(identity, 1010, true));
  EXPECT_FALSE(IsPlayedAgain(identity, 1500, true));
  // A request of the running session is no login: it puts nothing out.
  EXPECT_FALSE(IsPlayedAgain(identity, 1000 * kSessionsKept + 10, false));
}

// The sessions put out are the lowest, never the running one, and every number up to the last of them is refused.
TEST(SessionRules, ALoginBeginsASessionAndTheOthersExtendIt) {
  Identity identity = Kept();
  const std::vector<Session>& sessions = identity.sessions;
  RecordRequest(identity, 1010, "b", false);
  EXPECT_EQ(sessions.front().last, 1010);
  RecordRequest(identity, 200, "c", true);
  ASSERT_EQ(sessions.size(), 3U);
  EXPECT_EQ(ToJson(sessions.front()), ToJson(Session{"c", 200, 200}));
  for (int login = 0; login < 100; ++login) RecordRequest(identity, 10'000 + login, "d", true);
  EXPECT_EQ(sessions.size(), kSessionsKept);
  EXPECT_EQ(sessions.front().first, 10'099);
  // Put out: 200, 500 to 520, 1,000 to 1,010 and the logins from 10,000 to 10,067.
  EXPECT_EQ(identity.answered_up_to, 10'067);
  for (const std::int64_t played : {200, 510, 1005, 10'000, 10'067}) EXPECT_TRUE(IsPlayedAgain(identity, played, true));

  // A device whose clock went back between the kept sessions: its session runs on, above the lowest one put out.
  Identity back = Kept({}, 0);
  for (int login = 1; login <= static_cast<int>(kSessionsKept); ++login) RecordRequest(back, 1000 * login, "e", true);
  EXPECT_TRUE(IsPlayedAgain(back, 10, true));
  ASSERT_FALSE(IsPlayedAgain(back, 1500, true));
  RecordRequest(back, 1500, "f", true);
  RecordRequest(back, 1501, "f", false);
  EXPECT_EQ(back.sessions.front().last, 1501);
  EXPECT_EQ(back.answered_up_to, 1000);
  EXPECT_FALSE(IsPlayedAgain(back, 1502, false));
  EXPECT_TRUE(IsPlayedAgain(back, 2000, true));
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

// Two devices of one account whose clocks are apart: the one behind is refused, told why and what to do, until its
// clock has passed the numbers of the one ahead; the replay rule stands meanwhile.
TEST_F(SessionsTest, ADeviceWhoseClockIsBehindIsToldWhyItIsRefusedAndWhatToDo) {
  const std::string ahead = "fedcba9876543210fedcba9876543210";
  const std::string behind = "00112233445566778899aabbccddeeff";
  constexpr std::int64_t kAhead = 5'000'000;
  constexpr std::int64_t kBehind = 1'000'000;
  client = ahead;
  Send<LoginDescriptor>({{._tm_ = kAhead}, me.uuid, SecureId()});
  client = behind;
  Send<LoginDescriptor>({{._tm_ = kBehind}, me.uuid, SecureId()});
  client = ahead;
  EXPECT_FALSE(Deliver(Compose<HomeCheckDescriptor>({{._tm_ = kAhead + 1}})).IsError());

  client = behind;
  const int stones = Stones();
  for (const Message& refused :
       {Compose<GachaExecDescriptor>({{._tm_ = kBehind + 2}, kMeteorGacha, kSingle, ITEM_ID_STONE_UNION}),
        Compose<LoginDescriptor>({{._tm_ = kBehind + 3}, me.uuid, SecureId()})}) {
    const Response answer = Deliver(refused);
    ASSERT_TRUE(answer.IsError()) << refused.path;
    const ORVFW::Http::ErrorCode& error = *answer.error_code;
    EXPECT_EQ(error.id, ToInt(ErrorId::kBadRequest)) << refused.path;
    EXPECT_EQ(error.typ, ToInt(ActionTypeMask::TITLE)) << refused.path;
    // What it is, and what to do.
    EXPECT_THAT(error.tit, testing::HasSubstr("時間")) << refused.path;
    for (const std::string_view words : {"另一台裝置", "時間被調回", "日期與時間設為自動", "回到標題"}) {
      EXPECT_THAT(error.msg, testing::HasSubstr(std::string(words))) << refused.path;
    }
  }
  EXPECT_EQ(Stones(), stones);
  // Its clock set, past the other's numbers, it plays on.
  Send<LoginDescriptor>({{._tm_ = kAhead + 100}, me.uuid, SecureId()});
  EXPECT_FALSE(
      Deliver(Compose<GachaExecDescriptor>({{._tm_ = kAhead + 101}, kMeteorGacha, kSingle, ITEM_ID_STONE_UNION}))
          .IsError());
}

// However many logins come after them, and over a restart, a login and a pull played again are refused.
TEST_F(SessionsTest, ARequestPlayedAgainIsRefusedAfterAnyNumberOfLogins) {
  const Message login = Compose<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
  ASSERT_FALSE(Deliver(login).IsError());
  const Message pull = Pull();
  ASSERT_FALSE(Deliver(pull).IsError());
  const int stones = Stones();
  for (int later = 0; later < 3 * static_cast<int>(kSessionsKept); ++later) {
    Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()});
  }
  Restart();
  client = "00112233445566778899aabbccddeeff";
  for (const Message& again : {login, pull}) {
    const Response answer = Deliver(again);
    ASSERT_TRUE(answer.IsError()) << again.path;
    EXPECT_EQ(answer.error_code->id, ToInt(ErrorId::kBadRequest)) << again.path;
  }
  EXPECT_EQ(Stones(), stones);
  EXPECT_EQ(Stored().gacha.counters.at(0).total_sub_play_num, 1);
}

}  // namespace
}  // namespace sandbox
