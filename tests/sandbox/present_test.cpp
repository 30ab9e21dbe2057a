/*
 * Sends a newly registered account's present requests to the server: listing the box, taking
 * presents by id and reading the history of what was taken. The fixture registers first, and the
 * tests find a present's id through its item, since a taking request names presents by id. Further
 * presents are put in with Apply, directly on the account. Results are checked both in the answers
 * and in the stored account.
 */
#include "net/protocol/present.h"

#include "data/item/item_def.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

// A new account's box: a friend, clothes, slips, too many flower buds, buns and coins.
constexpr int kFriend = 2;
constexpr int kBuds = 12001;
constexpr int kBuns = 13002;
constexpr int kCoin = ItemDef::ITEM_ID_T_COIN;
// These serve as the ranges that the requests ask for and as the sizes that the full box and
// history must come to.
constexpr int kPresentLimit = 300;
constexpr int kHistoryLimit = 100;

class PresentEndpointTest : public SandboxTest {
 protected:
  PresentEndpointTest() { Register(); }

  std::vector<UserPresent> Box() {
    return Send<PresentBoxDescriptor>({.rangeLow = 0, .rangeHigh = kPresentLimit}).userPresentList;
  }
  // Lists the box anew on each call and returns the first match, so after one of two equal
  // presents is taken it finds the other. A missing item fails the test and gives 0.
  std::int64_t IdOf(int itemId) {
    for (const UserPresent& present : Box()) {
      if (present.itemId == itemId) return present.id;
    }
    ADD_FAILURE() << itemId << " is not in the box";
    return 0;
  }
  static std::vector<int> ItemsOf(const std::vector<UserPresent>& box) {
    return Select(box, [](const UserPresent& present) { return present.itemId; });
  }
  PresentGetRequest Get(std::vector<std::int64_t> ids) {
    return {.targetIdList = std::move(ids), .rangeHigh = kPresentLimit, .histRangeHigh = kHistoryLimit};
  }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
};

TEST_F(PresentEndpointTest, TakesEachListedPresentOnceInBoxOrderAndLeavesWhatWouldPassItsLimit) {
  const int coins = Held(kCoin);
  const std::int64_t buds = IdOf(kBuds);
  const std::int64_t buns = IdOf(kBuns);
  const std::int64_t coin = IdOf(kCoin);
  // The request names the coins first and twice, and an id that no present has. The buns still
  // come first because the box's order counts, the repeat and the unknown id are passed over, and
  // the buds stay since they would exceed their limit.
  const auto answer = Send<PresentGetDescriptor>(Get({coin, buds, buns, coin, 999'999}));
  EXPECT_THAT(answer.receiveIdList, ElementsAre(buns, coin));
  EXPECT_THAT(ItemsOf(answer.userPresentList), ElementsAre(kFriend, 71022, 90001, kBuds));
  // Taking the coins twice would add 10,000.
  EXPECT_EQ(Held(kCoin), coins + 5'000);
  EXPECT_EQ(answer.assets.present_num, 4);
  // The history holds the newest first.
  EXPECT_THAT(Select(answer.userReceiveHistoryList, [](const auto& entry) { return entry.itemId; }),
              ElementsAre(kCoin, kBuns));
  EXPECT_EQ(Send<ReceiveHistoryDescriptor>({.rangeHigh = kHistoryLimit}).userReceiveHistoryList.size(), 2U);
}

TEST_F(PresentEndpointTest, AFriendWhoIsHeldAlreadyLeavesHerDuplicateItem) {
  // The box now holds the same friend twice, so the first taking makes her new and the second
  // finds her held.
  Apply([](Call& call) { SendToPresentBox(call, kFriend, 1, "again"); });
  const std::int64_t first = IdOf(kFriend);
  const auto joined = Send<PresentGetDescriptor>(Get({first}));
  ASSERT_EQ(joined.gacha_result.size(), 1U);
  EXPECT_TRUE(joined.gacha_result[0].is_new);
  EXPECT_EQ(joined.gacha_result[0].rep_flg, 0);
  const auto again = Send<PresentGetDescriptor>(Get({IdOf(kFriend)}));
  ASSERT_EQ(again.gacha_result.size(), 1U);
  EXPECT_EQ(again.gacha_result[0].rep_flg, 1);
  EXPECT_TRUE(again.gacha_result[0].rep_item_list.has_value());
}

TEST_F(PresentEndpointTest, TheBoxAnswersItsLimitTheHistoryKeepsItsNewestAndARetryTakesNothingTwice) {
  Apply([](Call& call) {
    for (int n = 0; n < kPresentLimit + 20; ++n) SendToPresentBox(call, kBuns, 1, "bun");
  });
  const std::vector<UserPresent> box = Box();
  EXPECT_EQ(box.size(), static_cast<std::size_t>(kPresentLimit));
  std::vector<std::int64_t> buns;
  for (const UserPresent& present : box) {
    // The label tells these buns from the ones the new account was given. Taking 105 of them, five
    // more than the history keeps, makes its oldest entries drop out.
    if (present.labelText == "bun" && buns.size() < kHistoryLimit + 5) buns.push_back(present.id);
  }
  const int held = Held(kBuns);
  // Composed once and delivered twice, so the second delivery is a true retry of the same message
  // and must get the same answer without granting again.
  const Message message = Compose<PresentGetDescriptor>(Get(buns));
  const auto first = Deliver<PresentGetResponse>(message);
  const auto again = Deliver<PresentGetResponse>(message);
  EXPECT_EQ(ToJson(again), ToJson(first));
  EXPECT_EQ(Held(kBuns), held + kHistoryLimit + 5);
  EXPECT_EQ(first.userReceiveHistoryList.size(), static_cast<std::size_t>(kHistoryLimit));
  EXPECT_EQ(Stored().received.size(), static_cast<std::size_t>(kHistoryLimit));
  // What waited behind the first answer comes forward: six of the new account's and 320 buns, less those taken.
  constexpr std::size_t kLeft = 6 + kPresentLimit + 20 - kHistoryLimit - 5;
  // 6 + 320 - 105 leaves 221, which is under the limit of 300, so the box can now show everything
  // that is stored.
  EXPECT_EQ(Stored().presents.size(), kLeft);
  EXPECT_EQ(Box().size(), kLeft);
}

}  // namespace
}  // namespace sandbox
