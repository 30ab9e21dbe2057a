// The picnic's server: the time between calls drains the energy while a friend is placed and drops items as the
// slots' timers run out; the choices and the food, with every refusal leaving the picnic as it was.
#include "net/protocol/picnic.h"

#include "net/protocol/shop.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/picnic.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kSandwich = 32001;     // 3600 seconds.
constexpr int kFruitBasket = 32002;  // 14400 seconds.
constexpr int kRedBall = 400101;     // 300 coins an hour, 600 under the veteran's pass.
constexpr int kBallReward = 600;
constexpr int kRedBalloon = 400211;
constexpr int kBlueBall = 400102;
constexpr int kHopScotch = 400201;  // A lucky bag an hour, two under the veteran's pass.
constexpr int kLuckyBag = 300001;
constexpr int kCoins = 30101;
constexpr int kBobo = 4;
constexpr int kCaptainBobo = 404;            // 波波's second version, of her character group.
constexpr int kFirstFriendRankItem = 10001;  // 小楓's, every 14400 seconds.
constexpr int kVeteranEnergy = 6 * 3600;
constexpr int kFriendInterval = 14400;

class PicnicTest : public SandboxTest {
 protected:
  PicnicTest() {
    options.player = PlayerKind::Veteran;
    Restart();
    Register();
  }
  void Pass(std::int64_t seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  Picnic Get() { return Send<PicnicGetUserDataDescriptor>().picnicdata; }
  std::vector<int> Friends() const {
    std::vector<int> ids;
    for (const PicnicChara& slot : Stored().picnic.charas) ids.push_back(slot.chara_id);
    return ids;
  }
};

TEST(PicnicRules, ASlotsTimerDropsAtEachExpiry) {
  EXPECT_EQ(RunSlot(100, 40, 3600), (SlotRun{60, 0}));
  EXPECT_EQ(RunSlot(100, 100, 3600), (SlotRun{3600, 1}));
  EXPECT_EQ(RunSlot(100, 7300, 3600), (SlotRun{3600, 3}));
  EXPECT_EQ(RunSlot(100, 0, 3600), (SlotRun{100, 0}));
  EXPECT_EQ(RunSlot(100, 500, 0), (SlotRun{100, 0}));
  EXPECT_EQ(WithBonus(1, 150), 2);
  EXPECT_EQ(WithBonus(2, 150), 3);
  EXPECT_EQ(WithBonus(3, 100), 3);
  EXPECT_EQ(WithBonus(4, 50), 4);
}

TEST_F(PicnicTest, TwoVersionsOfOneFriendAreRefusedAndEitherAlonePlaced) {
  const Account before = Stored();
  EXPECT_TRUE(IsRefused<PicnicSetCharaListDescriptor>({.chara_id_list = {1, 3, kBobo, kCaptainBobo, 0}}));
  EXPECT_TRUE(IsRefused<PicnicSetCharaListDescriptor>({.chara_id_list = {kCaptainBobo, 3, kBobo, 0, 0}}));
  EXPECT_EQ(ToJson(Stored().picnic), ToJson(before.picnic));
  Send<PicnicSetCharaListDescriptor>({.chara_id_list = {1, 3, 0, kCaptainBobo, 0}});
  EXPECT_EQ(Friends(), (std::vector<int>{1, 3, 0, kCaptainBobo, 0}));
}

TEST_F(PicnicTest, TheVeteransPicnicStartsWithTheAccount) {
  const Picnic picnic = Get();
  EXPECT_EQ(picnic.energy, kVeteranEnergy);
  ASSERT_EQ(picnic.charalist.size(), 5);
  EXPECT_EQ(picnic.charalist[0].chara_id, 1);
  EXPECT_EQ(picnic.charalist[3].chara_id, 0);
  ASSERT_EQ(picnic.playlist.size(), 3);
  EXPECT_EQ(picnic.playlist[0].play_id, kRedBall);
  EXPECT_EQ(picnic.playlist[1].play_id, kRedBalloon);
  EXPECT_GE(Held(kBlueBall), 1);
}

// A player whose picnic has just opened finds it full, not used up, and it stays full until she places a friend.
class NewPicnicTest : public SandboxTest {};

TEST_F(NewPicnicTest, APicnicStartsFullAndKeepsItWithNobodyPlaced) {
  for (const PlayerKind player : {PlayerKind::New, PlayerKind::Starter}) {
    options.player = player;
    Restart();
    Register();
    const Picnic first = Send<PicnicGetUserDataDescriptor>().picnicdata;
    EXPECT_EQ(first.energy, 8 * 3600);
    EXPECT_TRUE(std::ranges::all_of(first.charalist, [](const PicnicChara& slot) { return slot.chara_id == 0; }));
    clock.Advance(TimeSpan::FromSeconds(5 * 3600));
    EXPECT_EQ(Send<PicnicGetUserDataDescriptor>().picnicdata.energy, 8 * 3600);
  }
}

TEST_F(PicnicTest, TimeDrainsTheEnergyAndRunsTheTimersOnlyWhileItLasts) {
  const int coins = Held(kCoins);
  const int stones = Held(kFirstFriendRankItem);
  Pass(3600);
  Picnic picnic = Get();
  EXPECT_EQ(picnic.energy, kVeteranEnergy - 3600);
  EXPECT_EQ(picnic.playlist[0].resttime, 3600);
  EXPECT_EQ(Held(kCoins), coins + kBallReward);

  // Ten hours later only the five left drained: five more of the ball's rewards, one of the friend's drops, whose
  // pass (150 in percent in the first four slots) makes two of it.
  Pass(10 * 3600);
  picnic = Get();
  EXPECT_EQ(picnic.energy, 0);
  EXPECT_EQ(Held(kCoins), coins + 6 * kBallReward);
  EXPECT_EQ(Held(kFirstFriendRankItem), stones + 2);
  EXPECT_EQ(picnic.charalist[0].bonus_num, 1);
  EXPECT_EQ(picnic.charalist[0].resttime, 2 * kFriendInterval - kVeteranEnergy);

  // Empty, nothing runs.
  Pass(3600);
  picnic = Get();
  EXPECT_EQ(Held(kCoins), coins + 6 * kBallReward);
  EXPECT_EQ(picnic.charalist[0].bonus_num, 0);
}

TEST_F(PicnicTest, TheMenusBadgeIsToldTheEnergyAndNothingDrops) {
  const int coins = Held(kCoins);
  Pass(7200);
  const Picnic badge = Send<PicnicGetUserDataDescriptor>({.isSkipUpdata = 1}).picnicdata;
  EXPECT_EQ(badge.energy, kVeteranEnergy - 7200);
  EXPECT_EQ(Held(kCoins), coins);
  EXPECT_EQ(Stored().picnic.energy, kVeteranEnergy);
  Get();
  EXPECT_EQ(Held(kCoins), coins + 2 * kBallReward);
}

TEST_F(PicnicTest, FoodAddsEnergyWithoutACapOnePieceAnEntry) {
  const int sandwiches = Held(kSandwich);
  const Picnic picnic = Send<PicnicUseFoodDescriptor>({.itemList = {kSandwich, kSandwich, kFruitBasket}}).picnicdata;
  EXPECT_EQ(picnic.energy, kVeteranEnergy + 2 * 3600 + 14400);
  EXPECT_EQ(Held(kSandwich), sandwiches - 2);
  EXPECT_TRUE(picnic.assets.update_item_list.has_value());
}

TEST_F(PicnicTest, AChangedSlotRestartsAndTheOthersKeepTheirTime) {
  Pass(600);
  const Picnic picnic = Send<PicnicSetCharaListDescriptor>({.chara_id_list = {1, 0, 4, 0, 0}}).picnicdata;
  EXPECT_EQ(picnic.charalist[0].resttime, kFriendInterval - 600);
  EXPECT_EQ(picnic.charalist[1].chara_id, 0);
  const Picnic plays = Send<PicnicSetPlayListDescriptor>({.play_id_list = {kBlueBall, kRedBalloon, 0}}).picnicdata;
  EXPECT_EQ(plays.playlist[0].resttime, 3600);
  EXPECT_EQ(plays.playlist[1].resttime, 3000);
}

TEST_F(PicnicTest, ALotteryRewardIsOpenedPieceByPieceAndReported) {
  Send<PicnicSetPlayListDescriptor>({.play_id_list = {kHopScotch, 0, 0}});
  const Holdings before = Stored().holdings;
  Pass(2 * 3600);
  const Picnic picnic = Get();
  // Two hours of the pass's two bags: four openings, each into one entry of the bag's line-up.
  const std::map<int, int> lineup{{kCoins, 3000}, {13002, 3}, {30001, 10}, {100001, 1}};
  ASSERT_TRUE(picnic.assets.lottery_item_list.has_value());
  ASSERT_EQ(picnic.assets.lottery_item_list->size(), 4);
  std::map<int, int> given;
  for (const LotteryItem& one : *picnic.assets.lottery_item_list) {
    EXPECT_EQ(one.before_item_id, kLuckyBag);
    ASSERT_TRUE(lineup.contains(one.after_item.item_id)) << one.after_item.item_id;
    EXPECT_EQ(one.after_item.item_num, lineup.at(one.after_item.item_id));
    given[one.after_item.item_id] += one.after_item.item_num;
  }
  // The bag itself is never held; the coins and cakes it opened into are, and the answer's holdings say so.
  EXPECT_EQ(Held(kLuckyBag), CountOf(before, kLuckyBag));
  for (const int id : {kCoins, 13002}) {
    EXPECT_EQ(Held(id) - CountOf(before, id), given[id]) << id;
    if (given[id] > 0)
      EXPECT_TRUE(std::ranges::any_of(OrEmpty(picnic.assets.update_item_list), [id](const Item& item) {
        return item.item_id == id;
      })) << id;
  }
  // A later call opens nothing more.
  EXPECT_FALSE(Get().assets.lottery_item_list.has_value());
}

TEST_F(PicnicTest, RefusalsChangeNothing) {
  const Account before = Stored();
  EXPECT_TRUE(IsRefused<PicnicSetCharaListDescriptor>({.chara_id_list = {1, 3}}));
  EXPECT_TRUE(IsRefused<PicnicSetCharaListDescriptor>({.chara_id_list = {1, 1, 0, 0, 0}}));
  EXPECT_TRUE(IsRefused<PicnicSetCharaListDescriptor>({.chara_id_list = {2, 0, 0, 0, 0}}));  // Not met yet.
  EXPECT_TRUE(IsRefused<PicnicSetCharaListDescriptor>({.chara_id_list = {1, 0, 0, 0, 6}}));  // Slot 5 is locked.
  EXPECT_TRUE(IsRefused<PicnicSetPlayListDescriptor>({.play_id_list = {kRedBall, kRedBall, 0}}));
  EXPECT_TRUE(IsRefused<PicnicSetPlayListDescriptor>({.play_id_list = {kRedBall, 0}}));
  EXPECT_TRUE(IsRefused<PicnicSetPlayListDescriptor>({.play_id_list = {13001, 0, 0}}));
  EXPECT_TRUE(IsRefused<PicnicUseFoodDescriptor>({.itemList = {kCoins}}));
  EXPECT_TRUE(IsRefused<PicnicUseFoodDescriptor>({.itemList = {}}));
  const Account after = Stored();
  EXPECT_EQ(ToJson(after.picnic), ToJson(before.picnic));
  EXPECT_EQ(CountOf(after.holdings, kSandwich), CountOf(before.holdings, kSandwich));
}

TEST_F(PicnicTest, FoodNotHeldIsRefused) {
  Apply([](Call& call) { Charge(call, kSandwich, CountOf(call.GetHoldings(), kSandwich) - 1); });
  EXPECT_TRUE(IsRefused<PicnicUseFoodDescriptor>({.itemList = {kSandwich, kSandwich}}));
  EXPECT_EQ(Held(kSandwich), 1);
  EXPECT_EQ(Stored().picnic.energy, kVeteranEnergy);
}

TEST_F(PicnicTest, TheFoodShopChargesCoinsAndRefusesTooFew) {
  const int coins = Held(kCoins);
  const int sandwiches = Held(kSandwich);
  Send<ShopBuyDescriptor>({.goodsId = 200001, .goodsNum = 2});
  EXPECT_EQ(Held(kCoins), coins - 1000);
  EXPECT_EQ(Held(kSandwich), sandwiches + 2);
  Apply([](Call& call) { Charge(call, kCoins, CountOf(call.GetHoldings(), kCoins) - 400); });
  EXPECT_TRUE(IsRefused<ShopBuyDescriptor>({.goodsId = 200001, .goodsNum = 1}));
  EXPECT_EQ(Held(kCoins), 400);
}

}  // namespace
}  // namespace sandbox
