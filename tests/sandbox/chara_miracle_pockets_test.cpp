// A friend's miracle, bond cap, photo pockets and the exchanges of her spare gems, as rules and as commands: every
// refusal charges nothing.
#include <gtest/gtest.h>

#include "data/item/item_def.h"
#include "net/protocol/chara.h"
#include "net/protocol/mission.h"
#include "sandbox/rules/chara_growth_caps.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The cap is the bond level itself up to 5 and stays at 5 for any higher bond, so bonds 6 and 9
// both give 5.
TEST(CharaGrowthCapsTest, TheMiracleFollowsTheBondUpToFive) {
  for (const auto& [bond, cap] : {std::pair{1, 1}, {2, 2}, {5, 5}, {6, 5}, {9, 5}}) {
    EXPECT_EQ(MiracleCap(bond), cap) << bond;
  }
}

// Table 1 has levels 1 to 8 and table 2 only 1 to 3, so the ordinary top is 6 or the end of the
// table if that comes first. An id without rows gives 1. Releases add to the cap only once the
// bond has reached that top: bond 5 with one release stays at 6, while bond 6 with one release
// gives 7.
TEST(CharaGrowthCapsTest, TheBondCapRisesByItsReleasesOnceTheOrdinaryTopIsReached) {
  std::vector<MstCharaKizunaLevelData> levels;
  for (int level = 1; level <= 8; ++level) levels.push_back({.levelId = 1, .level = level});
  levels.push_back({.levelId = 2, .level = 1});
  levels.push_back({.levelId = 2, .level = 2});
  levels.push_back({.levelId = 2, .level = 3});
  EXPECT_EQ(OrdinaryBondMax(levels, 1), 6);  // Levels 7 and 8 need releases.
  EXPECT_EQ(OrdinaryBondMax(levels, 2), 3);
  EXPECT_EQ(OrdinaryBondMax(levels, 9), 1);  // No table.
  struct Case {
    int bond, releases, cap;
  };
  for (const Case c : {Case{5, 0, 6}, Case{5, 1, 6}, Case{6, 0, 6}, Case{6, 1, 7}, Case{7, 2, 8}}) {
    EXPECT_EQ(BondCap(6, c.bond, c.releases), c.cap) << c.bond << " " << c.releases;
  }
  // The question is whether a strictly higher level exists in the same table. Table 2 ends at 3,
  // and the higher levels of table 1 must not count for it.
  EXPECT_TRUE(HasBondLevelAbove(levels, 1, 7));
  EXPECT_FALSE(HasBondLevelAbove(levels, 1, 8));
  EXPECT_FALSE(HasBondLevelAbove(levels, 2, 3));
}

// What must be kept is the sum of the costs of all ranks above the present one. Rank 6 costs 150,
// rank 5 costs 100 and rank 4 costs 60, so at rank 3 she keeps 150 + 100 + 60 = 310, and at rank 6
// nothing.
TEST(CharaGrowthCapsTest, TheRankItemsToKeepAreWhatTheRanksAboveTake) {
  // The sample table: reaching rank r takes 10 r (r - 1) / 2.
  std::vector<MstCharaRankData> ranks;
  for (int rank = 1; rank <= 6; ++rank) {
    ranks.push_back({.rankId = 1, .rank = rank, .useCostFragmentNum = 10 * rank * (rank - 1) / 2});
  }
  // A row of another rank table with a cost that would stand out. It must not enter the sums for
  // table 1.
  ranks.push_back({.rankId = 2, .rank = 6, .useCostFragmentNum = 999});
  for (const auto& [rank, keep] : {std::pair{6, 0}, {5, 150}, {4, 250}, {3, 310}}) {
    EXPECT_EQ(RankItemsToKeep(ranks, 1, rank), keep) << rank;
  }
}

constexpr int kScout = 1;
constexpr int kBud = 12001;
constexpr int kHoney = 14004;
constexpr int kFlower = 12002;
constexpr int kScoutGem = 11001;
constexpr int kScoutRankItem = 10001;

// Works on a newly registered account. The helpers set up items and her record straight in the
// store, and the tests then send the real commands and compare what is stored afterwards.
class CharaMiraclePocketsTest : public SandboxTest {
 protected:
  CharaMiraclePocketsTest() { Register(); }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  Chara Scout() const {
    return FirstWhere(Stored().holdings.charas, [](const Chara& c) { return c.chara_id == kScout; });
  }
  void Give(int itemId, int count) {
    Apply([&](Call& call) { Grant(call, itemId, count); });
  }
  // Removes all she holds of an item. Followed by Give, it sets an exact amount whatever the
  // account began with.
  void Take(int itemId) {
    Apply([&](Call& call) { Charge(call, itemId, CountOf(call.GetHoldings(), itemId)); });
  }
  // Hands her stored record to `change` inside Apply, so any of her fields can be set without the
  // rules of the commands.
  template <class Work>
  void Change(Work change) {
    Apply([&](Call& call) { change(OwnedChara(call, kScout)); });
  }
  void GiveMiracleMaterials() {
    Give(kBud, 20);
    Give(kHoney, 20);
    Give(kFlower, 5);
    Give(ItemDef::ITEM_ID_T_COIN, 100000);
  }
};

TEST_F(CharaMiraclePocketsTest, TheMiracleRisesALevelForItsMaterialsAndCoins) {
  GiveMiracleMaterials();
  Change([](Chara& c) {
    c.kizuna_level = 3;
    c.arts_level = 2;
  });
  const int coins = Held(ItemDef::ITEM_ID_T_COIN);
  const auto answer = Send<CharaArtsUpDescriptor>({.chara_id = kScout, .target_arts_level = 3});
  EXPECT_EQ(Scout().arts_level, 3);
  // Level 3: four buds, three honeys, no flower, 8000 coins.
  EXPECT_EQ(Held(kBud), 16);
  EXPECT_EQ(Held(kHoney), 17);
  EXPECT_EQ(Held(kFlower), 5);
  EXPECT_EQ(Held(ItemDef::ITEM_ID_T_COIN), coins - 8000);
  EXPECT_EQ(answer.arts_result.chara_id, kScout);
}

TEST_F(CharaMiraclePocketsTest, TheMiracleIsRefusedAboveHerBondOrTheTopOrTheLevelAskedOrWhatSheCannotPay) {
  GiveMiracleMaterials();
  Change([](Chara& c) {
    c.kizuna_level = 2;
    c.arts_level = 2;
  });
  // Taken after the materials were given, so it holds the amount of buds that must still be there
  // after the refusals.
  const Account before = Stored();
  EXPECT_TRUE(IsRefused<CharaArtsUpDescriptor>({.chara_id = kScout, .target_arts_level = 3}));  // Bond 2.
  // Lifts the bond out of the way, so the refusals below come from the level asked for or from the
  // price.
  Change([](Chara& c) { c.kizuna_level = 6; });
  EXPECT_TRUE(IsRefused<CharaArtsUpDescriptor>({.chara_id = kScout, .target_arts_level = 4}));  // Skips a level.
  EXPECT_TRUE(IsRefused<CharaArtsUpDescriptor>({.chara_id = kScout, .target_arts_level = 2}));
  EXPECT_TRUE(IsRefused<CharaArtsUpDescriptor>({.chara_id = 2, .target_arts_level = 2}));  // Not hers.
  Take(kHoney);
  EXPECT_TRUE(IsRefused<CharaArtsUpDescriptor>({.chara_id = kScout, .target_arts_level = 3}));
  // The honeys come back before the coins are cut to 7999, one short of the 8000 for level 3, so
  // only one thing is missing at a time.
  Give(kHoney, 20);
  Apply([](Call& call) {
    Charge(call, ItemDef::ITEM_ID_T_COIN, CountOf(call.GetHoldings(), ItemDef::ITEM_ID_T_COIN) - 7999);
  });
  EXPECT_TRUE(IsRefused<CharaArtsUpDescriptor>({.chara_id = kScout, .target_arts_level = 3}));
  EXPECT_EQ(Held(kBud), CountOf(before.holdings, kBud));
  Give(ItemDef::ITEM_ID_T_COIN, 100000);
  Change([](Chara& c) { c.arts_level = 5; });
  EXPECT_TRUE(IsRefused<CharaArtsUpDescriptor>({.chara_id = kScout, .target_arts_level = 6}));  // The top.
  EXPECT_EQ(Scout().arts_level, 5);
}

// A release is allowed only when her bond stands at its present cap, and it raises that cap by
// one. With a bond of 6 the first succeeds, and the second is refused although a ribbon is left,
// because she has yet to reach 7.
TEST_F(CharaMiraclePocketsTest, TheBondCapIsReleasedAtTheCapForOneRibbonAndThenWaitsForTheBond) {
  Give(kBondReleaseItemId, 2);
  Change([](Chara& c) { c.kizuna_level = 5; });
  EXPECT_TRUE(IsRefused<CharaKizunaLimitLevelUpDescriptor>({.chara_id = kScout}));  // Below the cap of 6.
  Change([](Chara& c) { c.kizuna_level = 6; });
  Send<CharaKizunaLimitLevelUpDescriptor>({.chara_id = kScout});
  EXPECT_EQ(Scout().kizuna_limit_over_num, 1);
  EXPECT_EQ(Held(kBondReleaseItemId), 1);
  EXPECT_TRUE(IsRefused<CharaKizunaLimitLevelUpDescriptor>({.chara_id = kScout}));  // Her cap is 7 now.
  EXPECT_EQ(Held(kBondReleaseItemId), 1);
  // The sample table ends at 10: four releases open it all.
  Change([](Chara& c) {
    c.kizuna_level = 10;
    c.kizuna_limit_over_num = 4;
  });
  // A ribbon is still held and her bond is at its cap, so the refusal comes from the table having
  // no level above 10.
  EXPECT_TRUE(IsRefused<CharaKizunaLimitLevelUpDescriptor>({.chara_id = kScout}));
  // Bond 7 with one release is again at the cap, with levels still above it. Once the ribbon is
  // taken, its absence is the only reason left to refuse.
  Change([](Chara& c) {
    c.kizuna_level = 7;
    c.kizuna_limit_over_num = 1;
  });
  Take(kBondReleaseItemId);
  EXPECT_TRUE(IsRefused<CharaKizunaLimitLevelUpDescriptor>({.chara_id = kScout}));  // No ribbon.
  EXPECT_EQ(Scout().kizuna_limit_over_num, 1);
}

TEST_F(CharaMiraclePocketsTest, APocketStepTakesHerGemsForTheStepAskedOnly) {
  // Tops her gems up to exactly ten, counting those she already has.
  Give(kScoutGem, 10 - Held(kScoutGem));
  Change([](Chara& c) { c.photo_frame_step = 4; });
  EXPECT_TRUE(IsRefused<CharaPpRelDescriptor>({.chara_id = kScout, .target_pp_step = 5}));  // Not her step.
  // The request names the step she is at, not the one she will reach: asking for 4 at step 4 moves
  // her to 5.
  const auto answer = Send<CharaPpRelDescriptor>({.chara_id = kScout, .target_pp_step = 4});
  EXPECT_EQ(Scout().photo_frame_step, 5);
  EXPECT_EQ(Held(kScoutGem), 8);  // Step 4 takes two.
  EXPECT_EQ(answer.pp_result.chara_id, kScout);
  Change([](Chara& c) { c.photo_frame_step = 12; });
  EXPECT_TRUE(IsRefused<CharaPpRelDescriptor>({.chara_id = kScout, .target_pp_step = 12}));  // The last step.
  Change([](Chara& c) { c.photo_frame_step = 11; });
  // Leaves two gems, one short of the price of step 11, and the refusal must take neither.
  Take(kScoutGem);
  Give(kScoutGem, 2);
  EXPECT_TRUE(IsRefused<CharaPpRelDescriptor>({.chara_id = kScout, .target_pp_step = 11}));  // Takes three.
  EXPECT_EQ(Held(kScoutGem), 2);
  EXPECT_EQ(Scout().photo_frame_step, 11);
}

TEST_F(CharaMiraclePocketsTest, GemsBecomeLargeStardustAtHerBaseRanksRateAndNoMoreThanSheHolds) {
  Take(kScoutGem);
  Give(kScoutGem, 12);
  const int dust = Held(kLargeStardustItemId);
  // One more than she holds, then zero and a negative count. All are refused before the exchange
  // of exactly twelve, which may use up her last gem.
  EXPECT_TRUE(IsRefused<CharaPxChangeDescriptor>({.chara_id = kScout, .item_num = 13}));
  EXPECT_TRUE(IsRefused<CharaPxChangeDescriptor>({.chara_id = kScout, .item_num = 0}));
  EXPECT_TRUE(IsRefused<CharaPxChangeDescriptor>({.chara_id = kScout, .item_num = -1}));
  EXPECT_EQ(Held(kScoutGem), 12);
  Send<CharaPxChangeDescriptor>({.chara_id = kScout, .item_num = 12});
  EXPECT_EQ(Held(kScoutGem), 0);
  EXPECT_EQ(Held(kLargeStardustItemId), dust + 12);  // The sample rate is 1.
}

TEST_F(CharaMiraclePocketsTest, OnlyTheRankItemsNoRankAboveTakesBecomeSmallStardust) {
  Take(kScoutRankItem);
  Give(kScoutRankItem, 157);
  Change([](Chara& c) { c.rank = 5; });  // ★6 still takes 150.
  const int dust = Held(kSmallStardustItemId);
  // Of 157 items 150 must be kept, so seven are spare and eight are one too many. After the seven
  // are exchanged she is at the limit, and even one more is refused.
  EXPECT_TRUE(IsRefused<CharaSpxChangeDescriptor>({.chara_id = kScout, .item_num = 8}));
  EXPECT_TRUE(IsRefused<CharaSpxChangeDescriptor>({.chara_id = kScout, .item_num = 0}));
  Send<CharaSpxChangeDescriptor>({.chara_id = kScout, .item_num = 7});
  EXPECT_EQ(Held(kScoutRankItem), 150);
  EXPECT_EQ(Held(kSmallStardustItemId), dust + 7);
  EXPECT_TRUE(IsRefused<CharaSpxChangeDescriptor>({.chara_id = kScout, .item_num = 1}));
}

TEST_F(CharaMiraclePocketsTest, AGrowthRewardIsTakenOnceAndOnlyWhenReached) {
  // 小楓's "等級達到Lv.30": ten of her rank items.
  constexpr int kLevelMission = 800011;
  const auto missions = Send<MissionListDescriptor>({.mission_types = {8}}).missions;
  // The pointer leads into `missions`, which is kept as a local copy for that reason. The
  // assertion stops the test before the pointer is followed if the mission is not listed.
  const auto* mission = FindWhere(missions, [](const Mission& m) { return m.mission_id == kLevelMission; });
  ASSERT_NE(mission, nullptr);
  const AcceptMission claim{.mission_id = kLevelMission, .mission_datetime = mission->mission_datetime};
  EXPECT_TRUE(IsRefused<MissionBonusAcceptDescriptor>({.accept_mission_list = std::vector{claim}}));  // Level 1.
  Change([](Chara& c) { c.level = 30; });
  // The level was written straight into her record, so the missions are measured here by hand. The
  // claim then finds the mission reached.
  Apply([](Call& call) { MeasureMissions(call); });
  const int held = Held(kScoutRankItem);
  Send<MissionBonusAcceptDescriptor>({.accept_mission_list = std::vector{claim}});
  EXPECT_EQ(Held(kScoutRankItem), held + 10);
  // The same claim again is refused, and the count after it shows that the ten items were given
  // once.
  EXPECT_TRUE(IsRefused<MissionBonusAcceptDescriptor>({.accept_mission_list = std::vector{claim}}));
  EXPECT_EQ(Held(kScoutRankItem), held + 10);
}

}  // namespace
}  // namespace sandbox
