/*
 * Checks how a draw is rated and how the rating steers the chances of its opening, promotion and
 * premium sound. The two kinds of ResultRarity turn single items into classes, and those into one
 * class for the whole draw; GachaAuthCtrl draws its parameters by these rules. The lotteries take
 * their chance from the clock, so the fixture steps it by a millisecond before a draw and counts
 * outcomes as shares of one. The last tests involve no chance: they check how a pull or a present
 * becomes the items to show.
 */
#include "gacha/auth/result_rarity.h"

#include <map>

#include <gtest/gtest.h>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_tree_house.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "tests/support/data/chara_world.h"

namespace {

using Sky = AuthGachaParam::SkyType;
using Put = AuthGachaParam::PutType;
using PostAct = AuthGachaParam::PostActType;
using Effect = AuthGachaParam::EffectType;

// Friends by their lowest rank, photos and furniture by rarity.
constexpr int kRank2 = 11;
// The ids follow on from kRank2 because the fixture works them out from the rank: rank four gives
// 11 + 4 - 2 = 13.
constexpr int kRank3 = 12;
constexpr int kRank4 = 13;
constexpr int kRank5 = 14;
constexpr int kPhoto2 = 2101;
constexpr int kPhoto3 = 2102;
constexpr int kPhoto4 = 2103;
constexpr int kPiece3 = 600001;
constexpr int kPiece4 = 600002;
constexpr int kPiece5 = 600003;
constexpr int kOtherPiece5 = 600004;
// Has no row in the fixture's tables; it serves as an item that is neither friend, photo nor
// furniture.
constexpr int kStone = 30001;

// Enough lotteries, one a millisecond, that every share lies within a few points of its percentage.
constexpr int kDraws = 4000;
constexpr double kShareTolerance = 0.03;

// Gives each test a small world of master rows: one friend for each lowest rank from two to five,
// three photos and four pieces of furniture. A test that depends on rank or rarity has to draw
// from these ids.
class ResultRarityTest : public CharaWorld {
 protected:
  ResultRarityTest() {
    std::vector<MstCharaData> friends;
    for (const int rank : {2, 3, 4, 5}) {
      const int id = kRank2 + rank - 2;
      friends.push_back({.id = id, .rankLow = rank, .rankHigh = 6, .attribute = 1, .rankId = 1, .kizunaLevelId = 1});
      // The asset's name carries the id in four digits, for example ParamAlphaBase_0011 for id 11.
      AddParameter(fmt::format("AlphaBase/ParamAlphaBase_{:04}", id), CharaStaticAlphaBase{});
    }
    AddRows(friends);
    AddRows<MstPhotoRarityData>({{.rarity = 2}, {.rarity = 3}, {.rarity = 4}});
    AddRows<MstPhotoData>({{.id = kPhoto2, .rarity = 2}, {.id = kPhoto3, .rarity = 3}, {.id = kPhoto4, .rarity = 4}});
    AddRows<MstMasterRoomFurnitureData>({{.id = kPiece3, .rarity = 3},
                                         {.id = kPiece4, .rarity = 4},
                                         {.id = kPiece5, .rarity = 5},
                                         {.id = kOtherPiece5, .rarity = 5}});
    // Building comes last, when the rows above are all in.
    BuildTables();
  }

  // Only the id is set; isNew, replaced and the other fields keep their defaults, so an item's
  // rating here rests on its id.
  static std::vector<GachaAuthItem> Items(const std::vector<int>& ids) {
    std::vector<GachaAuthItem> items;
    for (const int id : ids) items.push_back({.itemId = id});
    return items;
  }

  // Runs a lottery once a millisecond and counts its outcomes.
  template <class Lottery>
  auto Shares(Lottery lottery) {
    // The key is whatever the lottery returns. An outcome that did not come up has no entry: at()
    // throws on it, and contains() tells that it is absent.
    std::map<decltype(lottery()), double> shares;
    for (int i = 0; i < kDraws; ++i) {
      // The lottery is seeded from the clock, so without this step the draws would repeat one
      // outcome.
      clock.Advance(TimeSpan::FromMilliseconds(1));
      shares[lottery()] += 1.0 / kDraws;
    }
    return shares;
  }
};

TEST(ResultRarityRules, ClassOfAWholeDefaultDraw) {
  // Classes of items: 0 below three, 1 three, 2 a photo of four or more, 3 a friend of four or more.
  const struct {
    std::vector<int> items;
    int high;
  } cases[] = {
      {{}, 0},           {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{0, 1, 0}, 1},    {{2, 2}, 2},  // two good photos stay at 2
      {{2, 0, 3}, 4},                  // a good photo, then a good friend
      {{3, 1, 2}, 4},                  // and the reverse
      {{3}, 3},          {{3, 3}, 4},
      {{1, 3, 0, 1}, 3}, {{2, 1, 2, 0}, 2},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(result_rarity::DefaultHighRarity(test.items), test.high) << testing::PrintToString(test.items);
  }
}

TEST(ResultRarityRules, ClassOfAWholeFurnitureDraw) {
  // Two pieces of class 2 lift the draw to 3, wherever they stand, while {1, 2} stays at 2 and two
  // of class 1 stay at 1.
  const struct {
    std::vector<int> items;
    int high;
  } cases[] = {
      {{}, 0}, {{0, 1, 0}, 1}, {{1, 2}, 2}, {{2, 1, 2}, 3}, {{2, 2, 2}, 3}, {{1, 1}, 1},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(result_rarity::FurnitureHighRarity(test.items), test.high) << testing::PrintToString(test.items);
  }
}

TEST(ResultRarityRules, AColumnIsTheFirstWhoseCumulativeShareLiesAboveTheDraw) {
  // Options count from 1. In {50, 80, 100} a draw of 49 lies below 50 and takes option 1, while 50
  // does not and takes option 2; over 0 to 99 the shares are 50, 30 and 20 percent. In {100, 0, 0}
  // the first column already takes 99, so the zeros are not reached. A row whose last value is not
  // above the draw, as {60, 90} with 95, gives 0.
  const struct {
    std::vector<int> row;
    int r;
    int option;
  } cases[] = {
      {{50, 80, 100}, 0, 1},  {{50, 80, 100}, 49, 1}, {{50, 80, 100}, 50, 2}, {{50, 80, 100}, 79, 2},
      {{50, 80, 100}, 80, 3}, {{50, 80, 100}, 99, 3}, {{100, 0, 0}, 99, 1},   {{60, 90}, 95, 0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(result_rarity::PickColumn(test.row, test.r), test.option) << test.r;
  }
}

TEST_F(ResultRarityTest, ItemsAreRatedByRankRarityAndKind) {
  const DefaultResultRarity rules;
  const FurnitureOnlyResultRarity furniture;
  // Each rule set rates only its own kinds above 0. The default rules give 1 for rank or rarity
  // three, 2 for a photo of four and 3 for a friend of four or five; the furniture rules give 1
  // and 2 for pieces of four and five. The colour follows the class: blue for 0, gold for 1,
  // rainbow above that.
  const struct {
    int itemId;
    int byDefault;
    int byFurniture;
    Effect defaultEffect;
    Effect furnitureEffect;
  } cases[] = {
      {kRank2, 0, 0, Effect::BLUE, Effect::BLUE},     {kRank3, 1, 0, Effect::GOLD, Effect::BLUE},
      {kRank4, 3, 0, Effect::RAINBOW, Effect::BLUE},  {kRank5, 3, 0, Effect::RAINBOW, Effect::BLUE},
      {kPhoto2, 0, 0, Effect::BLUE, Effect::BLUE},    {kPhoto3, 1, 0, Effect::GOLD, Effect::BLUE},
      {kPhoto4, 2, 0, Effect::RAINBOW, Effect::BLUE}, {kPiece3, 0, 0, Effect::BLUE, Effect::BLUE},
      {kPiece4, 0, 1, Effect::BLUE, Effect::GOLD},    {kPiece5, 0, 2, Effect::BLUE, Effect::RAINBOW},
      {kStone, 0, 0, Effect::BLUE, Effect::BLUE},
  };
  for (const auto& test : cases) {
    const GachaAuthItem item{.itemId = test.itemId};
    EXPECT_EQ(rules.GetGachaResultRarity(item), test.byDefault) << test.itemId;
    EXPECT_EQ(furniture.GetGachaResultRarity(item), test.byFurniture) << test.itemId;
    EXPECT_EQ(rules.GetEffectTypeForGachaParamAfter(item), test.defaultEffect) << test.itemId;
    EXPECT_EQ(furniture.GetEffectTypeForGachaParamAfter(item), test.furnitureEffect) << test.itemId;
  }
  // From items to the whole draw: classes 2 and 3 make 4 in either order, two photos of class 2
  // stay at 2, and two furniture pieces of class 2 make 3.
  EXPECT_EQ(rules.GetHighRarity(Items({kPhoto4, kRank4})), 4);
  EXPECT_EQ(rules.GetHighRarity(Items({kRank4, kPhoto4})), 4);
  EXPECT_EQ(rules.GetHighRarity(Items({kPhoto4, kPhoto4})), 2);
  EXPECT_EQ(furniture.GetHighRarity(Items({kPiece5, kOtherPiece5})), 3);
}

TEST_F(ResultRarityTest, AnOrdinaryDrawOpensPlainlyWithNoSoundAndNoPromotion) {
  const DefaultResultRarity rules;
  // GetAfterGachaParam needs an instance, but it runs here on a controller that has not been
  // initialized, so it must not lean on what Initialize sets up.
  GachaAuthCtrl ctrl;
  // The first draw is of class 0 and the second of class 1, through kRank3. Neither may stir any
  // event in the opening.
  for (const std::vector<int>& ids : {std::vector<int>(10, kRank2), {kPhoto2, kStone, kRank3}}) {
    const std::vector<GachaAuthItem> items = Items(ids);
    const auto openings = Shares([&] {
      const AuthGachaParam::Before before = GachaAuthCtrl::GetBeforeGachaParam(items, rules);
      EXPECT_EQ(GachaAuthCtrl::GetPremiumSEName(items, rules), "");
      for (const AuthGachaParam::After& after : ctrl.GetAfterGachaParam(items, before, rules)) {
        EXPECT_FALSE(after.isPromotion);
        EXPECT_EQ(after.effectType, rules.GetEffectTypeForGachaParamAfter({.itemId = after.itemId}));
        EXPECT_EQ(after.putType, Put::NORMAL);
      }
      return std::tuple(before.skyType, before.postActType, before.putType, before.effectType);
    });
    // A single key after 4000 draws means that chance played no part, and begin() is then that one
    // opening.
    EXPECT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings.begin()->first, std::tuple(Sky::NORMAL, PostAct::NORMAL, Put::NORMAL, Effect::BLUE));
  }
}

TEST_F(ResultRarityTest, TheOpeningOfTheBestDrawFollowsItsTables) {
  const DefaultResultRarity rules;
  // The friend rates 3 and the photo 2, which makes this a draw of class 4.
  const std::vector<GachaAuthItem> items = Items({kRank4, kPhoto4});
  // Shares counts the sky alone, so the openings are kept whole and their other fields are tallied
  // afterwards from the same 4000 draws.
  std::vector<AuthGachaParam::Before> openings;
  const auto skies = Shares([&] {
    openings.push_back(GachaAuthCtrl::GetBeforeGachaParam(items, rules));
    return openings.back().skyType;
  });
  EXPECT_NEAR(skies.at(Sky::NORMAL), 0.5, kShareTolerance);
  EXPECT_NEAR(skies.at(Sky::NIGHT), 0.3, kShareTolerance);
  EXPECT_NEAR(skies.at(Sky::NIGHT_STAR), 0.2, kShareTolerance);
  std::map<PostAct, double> postActs;
  std::map<Put, double> puts;
  std::map<Effect, double> effects;
  for (const AuthGachaParam::Before& before : openings) {
    postActs[before.postActType] += 1.0 / kDraws;
    puts[before.putType] += 1.0 / kDraws;
    effects[before.effectType] += 1.0 / kDraws;
  }
  // at() throws if the outcome was not drawn once, which fails the test as well.
  EXPECT_NEAR(postActs.at(PostAct::JUMP), 0.2, kShareTolerance);
  EXPECT_NEAR(puts.at(Put::NORMAL), 0.3, kShareTolerance);
  EXPECT_NEAR(puts.at(Put::QUILL_POD), 0.5, kShareTolerance);
  EXPECT_NEAR(puts.at(Put::VEYLA), 0.2, kShareTolerance);
  EXPECT_NEAR(effects.at(Effect::GOLD), 0.5, kShareTolerance);
  EXPECT_FALSE(puts.contains(Put::INVALID));
}

TEST_F(ResultRarityTest, FurnitureNeverJumpsNorBringsVeyla) {
  const FurnitureOnlyResultRarity rules;
  // The pieces rate 2, 0 and 2, which makes class 3. Even a draw with two top pieces has to keep
  // the ordinary act and leave VEYLA out.
  const std::vector<GachaAuthItem> items = Items({kPiece5, kPiece3, kOtherPiece5});
  std::map<PostAct, double> postActs;
  const auto puts = Shares([&] {
    const AuthGachaParam::Before before = GachaAuthCtrl::GetBeforeGachaParam(items, rules);
    postActs[before.postActType] += 1.0 / kDraws;
    return before.putType;
  });
  EXPECT_EQ(postActs.size(), 1U);
  EXPECT_TRUE(postActs.contains(PostAct::NORMAL));
  EXPECT_NEAR(puts.at(Put::QUILL_POD), 0.8, kShareTolerance);
  EXPECT_FALSE(puts.contains(Put::VEYLA));
}

TEST_F(ResultRarityTest, APremiumSoundPlaysForOneGoodFriendDrawInFive) {
  const DefaultResultRarity rules;
  const FurnitureOnlyResultRarity furniture;
  // By the default rules the sound takes a draw of class 3 or more, so two good photos are not
  // enough. By the furniture rules one piece of rarity five will do, and a friend of rank five
  // counts for nothing.
  const struct {
    // A reference, because the rows mix two types of rules; both objects are declared before the
    // table and outlive it.
    const ResultRarity& rules;
    std::vector<int> items;
    double share;
  } cases[] = {
      {rules, {kRank4}, 0.2},        {rules, {kRank4, kPhoto4}, 0.2}, {rules, {kPhoto4, kPhoto4}, 0},
      {rules, {kRank3, kPhoto3}, 0}, {furniture, {kPiece5}, 0.2},     {furniture, {kPiece4, kPiece4}, 0},
      {furniture, {kRank5}, 0},
  };
  for (const auto& test : cases) {
    const std::vector<GachaAuthItem> items = Items(test.items);
    const auto sounds = Shares([&] { return GachaAuthCtrl::GetPremiumSEName(items, test.rules); });
    double premium = 0;
    for (const auto& [name, share] : sounds) {
      // The empty name is a draw without the sound, so its share stays out of the sum.
      if (name.empty()) continue;
      premium += share;
      // The share is split evenly over three names: 0.2 / 3 is about 0.067 for each.
      EXPECT_NEAR(share, test.share / 3, kShareTolerance) << name;
      EXPECT_TRUE(name.starts_with("prd_se_gacha_premium_")) << name;
    }
    EXPECT_NEAR(premium, test.share, kShareTolerance) << testing::PrintToString(test.items);
  }
}

TEST_F(ResultRarityTest, AGoodFriendIsPromotedHalfTheTimeAfterAPlainOpeningInItsColour) {
  const DefaultResultRarity rules;
  GachaAuthCtrl ctrl;
  // Index 0 is the friend, who may be promoted. Index 1 is the photo, which is rainbow too but has
  // to show it at once in each draw.
  const std::vector<GachaAuthItem> items = Items({kRank4, kPhoto4});
  for (const Effect opening : {Effect::BLUE, Effect::GOLD}) {
    // QUILL_POD still counts as plain and is carried over to the first item, whereas VEYLA is
    // among the eventful openings below.
    const AuthGachaParam::Before plain{
        .skyType = Sky::NORMAL, .putType = Put::QUILL_POD, .postActType = PostAct::NORMAL, .effectType = opening};
    const auto friendEffects = Shares([&] {
      const std::vector<AuthGachaParam::After> after = ctrl.GetAfterGachaParam(items, plain, rules);
      EXPECT_FALSE(after.at(1).isPromotion);
      EXPECT_EQ(after.at(1).effectType, Effect::RAINBOW);
      EXPECT_EQ(after.at(0).putType, Put::QUILL_POD);
      // When promoted, the friend first appears in the opening's blue or gold; otherwise she is
      // rainbow from the start.
      EXPECT_EQ(after.at(0).effectType, after.at(0).isPromotion ? opening : Effect::RAINBOW);
      return after.at(0).isPromotion;
    });
    EXPECT_NEAR(friendEffects.at(true), 0.5, kShareTolerance);
  }
  // Any eventful opening leaves no room for a promotion.
  const AuthGachaParam::Before eventful[] = {
      {.skyType = Sky::NIGHT, .putType = Put::NORMAL, .postActType = PostAct::NORMAL, .effectType = Effect::BLUE},
      {.skyType = Sky::NIGHT_STAR, .putType = Put::NORMAL, .postActType = PostAct::NORMAL, .effectType = Effect::BLUE},
      {.skyType = Sky::NORMAL, .putType = Put::NORMAL, .postActType = PostAct::JUMP, .effectType = Effect::BLUE},
      {.skyType = Sky::NORMAL, .putType = Put::VEYLA, .postActType = PostAct::NORMAL, .effectType = Effect::BLUE},
      {.skyType = Sky::NORMAL, .putType = Put::NORMAL, .postActType = PostAct::NORMAL, .effectType = Effect::RAINBOW},
  };
  // Each row departs from a plain opening in one field only, which shows that each such departure
  // rules a promotion out by itself.
  for (const AuthGachaParam::Before& before : eventful) {
    // At even odds, fifty draws in a row without a promotion would happen by luck about once in
    // 10^15 tries.
    for (int i = 0; i < 50; ++i) {
      clock.Advance(TimeSpan::FromMilliseconds(1));
      EXPECT_FALSE(ctrl.GetAfterGachaParam(items, before, rules).at(0).isPromotion);
    }
  }
}

TEST_F(ResultRarityTest, WithoutAGachaTheOpeningIsPlainInTheFirstItemsColour) {
  const struct {
    int itemId;
    Effect effect;
  } cases[] = {// A friend's own record has four stars, whatever rank she joins with.
               {kRank2, Effect::RAINBOW},  {kRank3, Effect::RAINBOW}, {kRank5, Effect::RAINBOW},
               {kPhoto2, Effect::BLUE},    {kPhoto3, Effect::GOLD},   {kPhoto4, Effect::RAINBOW},
               {kPiece5, Effect::RAINBOW}, {kStone, Effect::BLUE}};
  for (const auto& test : cases) {
    // The second item is a friend who alone would give rainbow, so the blue results for kPhoto2
    // and kStone show that only the first item counts.
    const AuthGachaParam::Before before = GachaAuthCtrl::GetBeforeGachaParamByPresentBox(Items({test.itemId, kRank2}));
    EXPECT_EQ(before.skyType, Sky::NORMAL);
    EXPECT_EQ(before.putType, Put::NORMAL);
    EXPECT_EQ(before.postActType, PostAct::NORMAL);
    EXPECT_EQ(before.effectType, test.effect) << test.itemId;
  }
}

TEST(GachaAuthItems, APullPresentsItsFriendsPhotosAndFurnitureInOrder) {
  PlayResult result;
  // Four entries give three items: kStone is dropped, so kPhoto3 moves from index 2 to index 1 and
  // takes its flag and replacement along.
  result.gachaResult = {{.itemId = kRank4, .isNew = true},
                        {.itemId = kStone},
                        {.itemId = kPhoto3, .replaced = true, .replaceItem = ItemData(kStone, 5, nullptr)},
                        {.itemId = kPiece5, .isNew = true}};
  const std::vector<GachaAuthItem> items = GachaAuthCtrl::AuthItemsOf(result);
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(items[0].itemId, kRank4);
  EXPECT_TRUE(items[0].isNew);
  EXPECT_EQ(items[1].itemId, kPhoto3);
  EXPECT_TRUE(items[1].replaced);
  EXPECT_EQ(items[1].replaceItem->num, 5);
  EXPECT_EQ(items[2].itemId, kPiece5);
}

TEST(GachaAuthItems, APresentIsNewUnlessOwnedAndSplitsItsReplacements) {
  const ItemData ticket(ItemDef::ITEM_ID_GACHA_TICKET_RARITY4, 1, nullptr);
  const ItemData stones(kStone, 50, nullptr);
  // The owned list holds kRank4, so the present is not new. The ticket goes to replaceItemEx and
  // the stones to replaceItem although the ticket comes first: the item decides, not its place in
  // the list.
  const GachaAuthItem owned = GachaAuthCtrl::AuthItemOfPresent(kRank4, {kRank2, kRank4}, {ticket, stones});
  EXPECT_FALSE(owned.isNew);
  EXPECT_TRUE(owned.replaced);
  EXPECT_EQ(owned.replaceItem->id, kStone);
  EXPECT_EQ(owned.replaceItemEx->id, ItemDef::ITEM_ID_GACHA_TICKET_RARITY4);
  EXPECT_FALSE(owned.replaceItemIsNew || owned.replaceItemExIsNew);

  const GachaAuthItem ticketOnly = GachaAuthCtrl::AuthItemOfPresent(kRank4, {kRank4}, {ticket});
  EXPECT_TRUE(ticketOnly.replaced);
  // replaced is true here with no replaceItem, so code that reads the flag still has to check the
  // pointer.
  EXPECT_FALSE(ticketOnly.replaceItem);
  EXPECT_TRUE(ticketOnly.replaceItemEx);

  const GachaAuthItem fresh = GachaAuthCtrl::AuthItemOfPresent(kRank4, {kRank2}, {});
  EXPECT_TRUE(fresh.isNew);
  EXPECT_FALSE(fresh.replaced);
}

}  // namespace
