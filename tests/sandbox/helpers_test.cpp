/*
 * Checks the helper list that a quest offers: who is in it and in which order, with which
 * characters and photos, and how it follows changes to the stored accounts behind it. Most tests
 * go through Offered, which starts the sandbox again for a kind of player, registers and asks for
 * the list. The ids they expect come from the pool table through PoolFriendId, not from the
 * answer. The rule that fits a rank to a level is also checked alone, on a table built in the
 * test.
 */
#include "sandbox/rules/helpers.h"

#include "data/mst/mst_chara.h"
#include "net/protocol/helper.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kFirstQuest = 10010101;
constexpr int kSecondQuest = 10010102;
constexpr int kBondPhoto = 5001;
constexpr int kSets = 7;

class HelpersTest : public SandboxTest {
 protected:
  // The kind is set before the restart and the registration, so two calls in one test compare two
  // separate registrations. To ask twice as the same player, send the request again without this
  // method.
  std::vector<Shared<Helper>> Offered(PlayerKind kind, int questId) {
    options.player = kind;
    Restart();
    Register();
    return Send<HelperBattleListDescriptor>({.questone_id = questId}).helperList;
  }
  int AttributeOf(int charaId) { return server->master.At(&MstCharaData::id, charaId).attribute; }
  // The friend ids of the pool's players who lend, in the table's order.
  std::vector<int> Lenders() const {
    std::vector<int> ids;
    const std::vector<PoolPlayer>& table = PoolPlayers(options.contentFolder);
    // The id comes from the place in the whole table, so players who do not lend still use up an
    // index. Counting lenders alone would shift each id after the first gap.
    for (int index = 0; index < static_cast<int>(table.size()); ++index) {
      if (table.at(index).lends) ids.push_back(PoolFriendId(index));
    }
    return ids;
  }
};

TEST_F(HelpersTest, AQuestsOwnHelpersComeFirstAndThePoolLendsInEverySet) {
  const std::vector<Shared<Helper>> helpers = Offered(PlayerKind::Starter, kFirstQuest);
  const std::vector<int> lenders = Lenders();
  // Two helpers belong to the quest itself, and the rest are the pool's lenders. The size is
  // asserted because the loop below reads lenders at i - 2.
  ASSERT_EQ(helpers.size(), 2 + lenders.size());
  EXPECT_EQ(helpers.at(0)->friend_id, 1001);
  EXPECT_EQ(helpers.at(0)->user_name, "芙蘿博士");
  EXPECT_EQ(helpers.at(1)->friend_id, 1004);
  for (std::size_t i = 2; i < helpers.size(); ++i) {
    const Helper& helper = *helpers.at(i);
    EXPECT_EQ(helper.friend_id, lenders.at(i - 2)) << "the lenders of the pool, in its order";
    EXPECT_FALSE(helper.user_name.empty());
    EXPECT_GT(helper.level, 0);
    EXPECT_GT(helper.add_point, 0);
    // A login in this very second passes; one in the future does not.
    EXPECT_LT(helper.last_login_time, server->Now() + 1);
    ASSERT_EQ(helper.help_charas.size(), kSets) << helper.user_name;
    // Sets 1 to 6 each hold a character whose attribute equals the set's number. Set 0 is bound to
    // no attribute, so the loop leaves it out, and its photos are checked instead.
    for (int set = 1; set < kSets; ++set) {
      EXPECT_EQ(AttributeOf(helper.help_charas.at(set).chara_id), set) << helper.user_name << " set " << set;
    }
    EXPECT_TRUE(std::ranges::any_of(helper.help_charas.at(0).photo_list, [](const Photo& p) { return p.item_id != 0; }))
        << helper.user_name << " lends photos";
  }
  EXPECT_EQ(Offered(PlayerKind::Starter, kSecondQuest).size(), lenders.size()) << "no quest helpers there";
}

TEST_F(HelpersTest, OneOfThePoolLendsABondPhotoOnAnotherCharacter) {
  int elsewhere = 0;
  for (const Shared<Helper>& helper : Offered(PlayerKind::Starter, kSecondQuest)) {
    for (const Chara& chara : helper->help_charas) {
      // This counts characters, not photos: one with two such photos adds one.
      const bool bond = std::ranges::any_of(chara.photo_list, [](const Photo& p) { return p.item_id == kBondPhoto; });
      if (bond && chara.chara_id != 1) ++elsewhere;
    }
  }
  EXPECT_GT(elsewhere, 0);
}

TEST_F(HelpersTest, TheVeteranFollowsAndIsFollowedAsTheStoreSays) {
  // Both maps are keyed by friend id. Each pair holds the sent follow first and the received one
  // second.
  std::map<int, std::pair<int, int>> follows;
  std::map<int, int> points;
  for (const Shared<Helper>& helper : Offered(PlayerKind::Veteran, kSecondQuest)) {
    follows[helper->friend_id] = {helper->is_send_follw, helper->is_receive_follow};
    points[helper->friend_id] = helper->add_point;
    EXPECT_NE(helper->friend_id, Stored().holdings.player.friend_id) << "never the player";
  }
  // These four players cover each combination: both ways, neither, sent only and received only.
  EXPECT_EQ(follows.at(PoolFriendId(0)), std::pair(1, 1));
  EXPECT_EQ(follows.at(PoolFriendId(1)), std::pair(0, 0));
  EXPECT_EQ(follows.at(PoolFriendId(2)), std::pair(1, 0));
  EXPECT_EQ(follows.at(PoolFriendId(4)), std::pair(0, 1));
  // Player 2 is followed by the veteran without following back, and player 4 the reverse, so the
  // points depend on the direction of the follow.
  EXPECT_GT(points.at(PoolFriendId(2)), points.at(PoolFriendId(4))) << "a followed helper earns more";

  for (const Shared<Helper>& helper : Offered(PlayerKind::Starter, kSecondQuest)) {
    EXPECT_EQ(helper->is_send_follw + helper->is_receive_follow, 0) << "a starter knows nobody";
  }
}

TEST_F(HelpersTest, ThePoolIsStoredOnceAsAccountsOfItsOwn) {
  const auto first = Offered(PlayerKind::Starter, kSecondQuest);
  ASSERT_TRUE(server->accounts.FindByFriendId(PoolFriendId(0)));
  // Sent without a restart, so the same server answers from the accounts it already has.
  const auto again = Send<HelperBattleListDescriptor>({.questone_id = kSecondQuest}).helperList;
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Comparing the JSON covers each field that is serialized, nested characters and photos
    // included.
    EXPECT_EQ(ToJson(*again.at(i)), ToJson(*first.at(i))) << "the same players with the same photos";
  }
}

// The pool is kept read between lists: a pool player stored since, by a call of anyone's, is shown as stored, and so
// is one stored again after that; one whose call failed is shown as it was.
TEST_F(HelpersTest, TheListShowsAPoolPlayerAsLastStored) {
  // Called for its effects, not its result: the lookup below needs the pool's accounts to be
  // stored.
  Offered(PlayerKind::Starter, kSecondQuest);
  const std::string lender = server->accounts.FindByFriendId(PoolFriendId(0)).value().identity.account_id;
  const auto nameInList = [&] {
    for (const Shared<Helper>& helper : Send<HelperBattleListDescriptor>({.questone_id = kSecondQuest}).helperList) {
      if (helper->friend_id == PoolFriendId(0)) return helper->user_name;
    }
    return std::string("(not offered)");
  };
  // With fails set, the exception leaves Apply after the name was changed in the opened account,
  // so the change must not be kept. The error is swallowed here, and the name shown in the next
  // list tells the outcome.
  const auto rename = [&](const std::string& name, bool fails) {
    try {
      Apply([&](Call& call) {
        call.OpenOther(lender)->holdings.player.player_name = name;
        if (fails) Fail("the call fails after the change");
      });
    } catch (const Error&) {
    }
  };
  const std::string first = nameInList();
  ASSERT_NE(first, "(not offered)");
  const struct {
    std::string name;
    bool fails;
    std::string shown;
  } steps[] = {
      {"改名一", false, "改名一"}, {"改名二", false, "改名二"}, {"改名三", true, "改名二"}, {first, false, first}};
  // The steps build on each other and must run in this order: the third fails, so the list still
  // shows the second's name, and the last puts the first name back. Each name is read twice, to
  // check a list that follows a change and one that follows no change.
  for (const auto& step : steps) {
    rename(step.name, step.fails);
    EXPECT_EQ(nameInList(), step.shown) << "after renaming to " << step.name << (step.fails ? " in a failed call" : "");
    EXPECT_EQ(nameInList(), step.shown) << "again";
  }
}

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

// The sample's rank table: caps of 30, 40, 50, 60, 70 and 80.
TEST(PoolRanksTest, APoolFriendsRankHoldsHerLevelWithinItsCap) {
  // A cap includes its own level: 60 fits rank 4, whose cap is 60. For 95 both values change, to
  // rank 6 and level 80.
  std::vector<MstCharaRankData> ranks;
  for (int rank = 1; rank <= 6; ++rank) ranks.push_back({.rankId = 1, .rank = rank, .levelLimit = 20 + 10 * rank});
  const struct {
    int level;
    RankAndLevel expected;
  } cases[] = {
      // One rank for each twenty levels where its cap holds the level.
      {10, {1, 10}},
      {35, {2, 35}},
      {48, {3, 48}},
      // 58 of the third rank's 50 was shown as "Lv.58/50": the fourth holds it.
      {58, {4, 58}},
      {60, {4, 60}},
      // Beyond the top rank's cap, the cap.
      {95, {6, 80}},
  };
  for (const auto& [level, expected] : cases) {
    const RankAndLevel got = PoolRankOf(ranks, level);
    EXPECT_EQ(got.rank, expected.rank) << level;
    EXPECT_EQ(got.level, expected.level) << level;
  }
  // Without a table the rank stays one for each twenty levels.
  EXPECT_EQ(PoolRankOf({}, 58).rank, 3);
}

// The first quest is used so that its own helpers are held to the cap along with the pool's.
TEST_F(HelpersTest, NoPoolFriendStandsAboveHerLevelCap) {
  for (const Shared<Helper>& helper : Offered(PlayerKind::Veteran, kFirstQuest)) {
    for (const Chara& chara : helper->help_charas) {
      if (chara.chara_id == 0) continue;
      const MstCharaData& row = server->master.At(&MstCharaData::id, chara.chara_id);
      // Kept in a local because the pointer found below points into it. A rank without a row gives
      // null, which the assertion stops before the cap is read.
      const std::vector<MstCharaRankData> ranks = server->master.All(&MstCharaRankData::rankId, row.rankId);
      const MstCharaRankData* rank = FindWhere(ranks, [&](const MstCharaRankData& r) { return r.rank == chara.rank; });
      ASSERT_NE(rank, nullptr) << helper->user_name;
      EXPECT_LE(chara.level, rank->levelLimit) << helper->user_name << " " << chara.chara_id;
    }
  }
}

}  // namespace
}  // namespace sandbox
