/*
 * Checks the gacha manager from its master rows to the result of a pull. Rows become static data
 * at BuildTables, a list answer adds the player's counters, and a pull or a reset then changes
 * those counters and may drop cached rates. List and Pull wrap one prepared answer and its
 * request, so each test reads state that has already settled. What is listed depends on both
 * sides: the category, chain and limits of the rows, and the counts in the answer.
 */
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "tests/support/data/chara_world.h"

using testing::ElementsAre;

namespace {

constexpr int kCoin = 30101;
constexpr int kTicket = 100001;
// A placeholder in pull answers: the two type bonuses show the item drawn for it, while a prize's
// own bonus keeps this id.
constexpr int kLottery = 300001;

class GachaTest : public CharaWorld {
 protected:
  static DataManagerGacha& Gachas() { return DataManager::DmGacha(); }

  // The end lies nine days ahead, so the gacha is on in every test. A previous of 0 means that it
  // follows no other gacha.
  void AddGacha(int id, GachaCategory category, int previous = 0) {
    AddRows<MstGachaData>({{.gachaId = id,
                            .gachaCategory = ToInt(category),
                            .endDatetime = TimeInDays(9),
                            .stepParentGachaId = previous}});
  }

  // Returns the listed ids in their listed order. Entries written without names are gacha id,
  // type, ceiling count and number of pulls.
  std::vector<int> List(std::vector<Protocol::Gacha> entries) {
    server.Answer<GachaCmd>({.gachas = std::move(entries)});
    Gachas().RequestGetGachaList();
    EXPECT_TRUE(Answered());
    return Select(Gachas().GetGachaPackDataList().value(), &GachaPackData::gachaId);
  }

  // Asks for the same gacha and type that the answer carries, so that the two always belong
  // together.
  PlayResult Pull(const Protocol::GachaExecResponse& answer) {
    server.Answer<GachaExecCmd>(answer);
    Gachas().RequestActionPlayGacha(answer.gacha.gacha_id, answer.gacha.gacha_type, kCoin);
    EXPECT_TRUE(Answered());
    return *Gachas().GetLastPlayGachaResult();
  }
};

TEST_F(GachaTest, JoinsTypesDiscountsAndPrizes) {
  AddRows<MstGachaData>({{.gachaId = 1, .resetStepTime = "5:00:00"},
                         {.gachaId = 2, .stepParentGachaId = 1, .resetStepTime = "5:00"},
                         {.gachaId = 3, .stepParentGachaId = 77, .resetStepTime = "a:b:c"}});
  // Type 2 is added before type 1, but typeDataList is ordered by type: index 0 is the coin type
  // without a discount.
  AddRows<MstGachaTypeData>(
      {{.gachaId = 1, .gachaType = 2, .discountId = 4},
       {.gachaId = 1, .gachaType = 1, .useItemId = kCoin, .subItemId = kTicket, .subItemNum = 10}});
  AddRows<MstGachaDiscData>({{.discountId = 4, .discountNum = 50}});
  // Items keep the order of the rows, while the info list goes by sortNum and skips 12, whose
  // dispClientType is unset. Just 12 counts as having a bonus, because the bonus of 11 has an item
  // but no amount.
  AddRows<MstGachaItemData>({{.gachaId = 1, .itemId = 11, .sortNum = 3, .dispClientType = 1, .bonusItemId01 = kCoin},
                             {.gachaId = 1, .itemId = 12, .sortNum = 2, .bonusItemId03 = kCoin, .bonusItemNum03 = 1},
                             {.gachaId = 1, .itemId = 13, .sortNum = 1, .dispClientType = 1}});
  BuildTables();

  const auto gacha = Gachas().GetGachaStaticData(1);
  EXPECT_FALSE(gacha->typeDataList.at(0).discountData);
  EXPECT_EQ(gacha->typeDataList.at(1).discountData->discountNum, 50);
  EXPECT_THAT(Select(gacha->gachaItemData, &GachaItemdata::itemId), ElementsAre(11, 12, 13));
  EXPECT_THAT(gacha->InfoDispIdList, ElementsAre(13, 11));
  EXPECT_THAT(gacha->enableBonusItemIdList, ElementsAre(12));
  EXPECT_EQ(gacha->stepNextGachaId, 2);
  EXPECT_EQ(gacha->StepResetTime, DateTime::Of(2000, 1, 1, 5));
  // 2 and 3 have malformed reset times. 77 is named as a parent but has no row, and the lookup
  // must still give an object that can be read.
  for (const int id : {2, 3, 77}) EXPECT_EQ(Gachas().GetGachaStaticData(id)->StepResetTime.Year(), 1900) << id;

  const GachaPackData pack{1, gacha};
  EXPECT_EQ(pack.GetUseItemId(1), kCoin);
  // A single held ticket switches the payment from coins to tickets, although subItemNum is 10.
  // The unknown type 9 gives 0.
  Hold({{kTicket, 1}});
  EXPECT_EQ(pack.GetUseItemId(1), kTicket);
  EXPECT_EQ(pack.GetUseItemId(9), 0);
}

TEST(GachaEndTime, FollowsTheRunOfOpenWeekdays) {
  const auto june = [](int day, int hour) { return DateTime::Of(2026, 6, day, hour); };  // The 8th is a Monday.
  // The last second of the day: endOf(10) is one second before midnight on the 11th.
  const auto endOf = [&](int day) { return june(day + 1, 0).AddSeconds(-1); };
  GachaStaticData early(MstGachaData{.mondayFlg = 1, .tuesdayFlg = 1, .wednesdayFlg = 1});
  const struct {
    DateTime now, end, expected;
  } cases[] = {{june(8, 10), june(30, 0), endOf(10)},
               {june(8, 10), june(9, 9), june(9, 9)},
               {june(8, 10), june(10, 12), endOf(10)},
               {june(11, 10), june(30, 0), june(30, 0)}};
  for (const auto& [now, end, expected] : cases) {
    early.endDatetime = end;
    EXPECT_EQ(early.EndTimeOfDayOfWeek(now), expected) << now.Format("d") << " to " << end.Format("d H");
  }
  GachaStaticData weekend(MstGachaData{.saturdayFlg = 1, .sundayFlg = 1});
  weekend.endDatetime = june(30, 0);
  // Saturday the 13th runs on into Sunday the 14th and stops before Monday.
  EXPECT_EQ(weekend.EndTimeOfDayOfWeek(june(13, 10)), endOf(14));
}

TEST_F(GachaTest, ListsOnlyTheCurrentMemberOfAChain) {
  // Each step follows the one before it, and id 1 gets a previous of 0 and so starts the chain.
  for (const int id : {1, 2, 3}) AddGacha(id, GachaCategory::StepUp, id - 1);
  AddGacha(11, GachaCategory::Box);
  AddGacha(12, GachaCategory::Box, 11);
  BuildTables();
  const struct {
    int first, second, third, current;
  } cases[] = {{0, 0, 0, 1}, {1, 0, 0, 2}, {1, 1, 0, 3}, {1, 1, 1, 1}};
  // The current step is the one whose pulls lag behind: with 1, 1, 0 it is the third. Equal
  // counts, whether all 0 or all 1, lead back to the first.
  for (const auto& [first, second, third, current] : cases) {
    EXPECT_THAT(List({{1, 1, 0, first}, {2, 1, 0, second}, {3, 1, 0, third}}), ElementsAre(current));
  }
  // A box chain moves by resets, not pulls. 11 with two resets against one hands over to 12, while
  // five pulls in the next check leave 11 current.
  EXPECT_THAT(List({{.gacha_id = 11, .reset_num = 2}, {.gacha_id = 12, .reset_num = 1}}), ElementsAre(12));
  EXPECT_THAT(List({{11, 1, 0, 5}, {12, 1, 0, 0}}), ElementsAre(11));
}

TEST_F(GachaTest, LeavesOutWhatThePlayerCannotPull) {
  AddRows<MstGachaData>({{.gachaId = 1, .gachaGroupId = 7, .sortIndex = 5, .availableCount = 3}});
  AddGacha(2, GachaCategory::SPECIAL);
  AddGacha(3, GachaCategory::MonthlyPack);
  AddGacha(4, GachaCategory::Active);
  AddRows<MstGachaTypeData>({{.gachaId = 2, .useItemId = kCoin, .subItemId = kTicket}});
  BuildTables();
  // Before the first answer there is no list at all, which callers must tell apart from an empty
  // one.
  EXPECT_FALSE(Gachas().GetGachaPackDataList());
  // Gacha 1 has used its 3 pulls on both types, 2 needs a ticket that is not held, 3 is a monthly
  // pack, and 99 has no row.
  EXPECT_THAT(List({{1, 1, 0, 3}, {1, 2, 0, 3}, {4, 1, 40}, {2}, {3, 1, 41}, {99}}), ElementsAre(4));
  // Gachas 2, 3 and 4 share the default group, so the 41 comes from gacha 3, although that one is
  // not listed. Gacha 1 is in group 7 and keeps its own 0.
  EXPECT_EQ(Gachas().GetCeilingCountNow(4), 41) << "the group's last entry counts";
  EXPECT_EQ(Gachas().GetCeilingCountNow(1), 0);
  Hold({{kTicket, 1}});
  // Type 2 of gacha 1 now has 1 pull of 3, which is enough to list it again. It comes last because
  // of its sortIndex of 5; the others have 0 and go by id.
  EXPECT_THAT(List({{1, 1, 0, 3}, {1, 2, 0, 1}, {4}, {2}}), ElementsAre(2, 4, 1));
}

// A box's `availableCount` counts its refills: pulls beyond it leave the box listed while it has stock.
TEST_F(GachaTest, ABoxStaysListedPastAsManyPullsAsItHasRefills) {
  AddRows<MstGachaData>(
      {{.gachaId = 6, .gachaCategory = ToInt(GachaCategory::Box), .availableCount = 2, .endDatetime = TimeInDays(9)}});
  BuildTables();
  // 7 and 3 pulls are both past the count of 2, and so many refills are used up, but 9 prizes are
  // left.
  EXPECT_THAT(List({{.gacha_id = 6, .gacha_type = 1, .total_sub_play_num = 7, .reset_num = 2, .box_remain_num = 9},
                    {.gacha_id = 6, .gacha_type = 2, .total_sub_play_num = 3, .reset_num = 2, .box_remain_num = 9}}),
              ElementsAre(6));
}

TEST_F(GachaTest, NewMarksCoverTheGachasThatAreOn) {
  AddGacha(1, GachaCategory::Active);
  AddRows<MstGachaData>({{.gachaId = 2, .endDatetime = TimeInDays(-1)}});
  BuildTables();
  // Both gachas are in the answer, but 2 ended yesterday. Registering 1 alone must therefore clear
  // the new mark.
  List({{1}, {2}});
  GachaNewInfo marks;
  EXPECT_TRUE(marks.IsNew());
  EXPECT_TRUE(marks.RegisterIDs({1}));
  EXPECT_FALSE(marks.IsNew());
}

TEST_F(GachaTest, ReadsConversionsAndBonusesOfAPull) {
  BuildTables();
  using Reps = std::vector<Protocol::RepItem>;
  // Covers filled, replaced and empty entries in one answer. The empty ones must vanish from the
  // bonus lists. The first lottery draw, 14001, belongs to the single bonus and the second, 14002,
  // to the bonus set.
  const PlayResult result = Pull({
      .assets = {.update_item_list = {{{kCoin, 70}}},
                 .lottery_item_list = {{{kLottery, {14001, 1}, 1}, {kLottery, {14002, 2}}}}},
      .gacha = {1, 2},
      .gacha_result = {{.item_id = kHero, .rep_flg = 1, .rep_item_list = Reps{{kRankItem, 5, 1}, {100003, 1}, {}}},
                       {.item_id = 14001, .omake_item_list = {{kLottery, 1}, {kCoin, 9, Reps{{}}}, {}}}},
      .gachatype_omake = Share(Protocol::GachaResult{kLottery, 1}),
      .gachatype_omake_preset = {{kLottery, 1}, {}, {kPhoto, 1, 1, Reps{{kCoin, 300}}}},
  });

  EXPECT_EQ(result.highestRarity, 3) << "the rank that the character joins with";
  const PlayResult::OneData& duplicate = result.gachaResult.at(0);
  // The first two replacement entries fill replaceItem and replaceItemEx, each with its own new
  // flag.
  EXPECT_EQ(duplicate.replaceItem.value().id, kRankItem);
  EXPECT_EQ(duplicate.replaceItemEx.value().id, 100003);
  EXPECT_TRUE(duplicate.replaceItemIsNew && !duplicate.replaceItemExIsNew);
  const auto brief = [](const PlayResult::BonusOneData& bonus) { return std::pair(bonus.itemData.id, bonus.replaced); };
  EXPECT_THAT(Select(result.prizeBonusList, brief), ElementsAre(std::pair(kLottery, false), std::pair(kCoin, true)));
  EXPECT_EQ(brief(result.bonusOne.value()), std::pair(14001, false));
  EXPECT_THAT(Select(result.bonusSet, brief), ElementsAre(std::pair(14002, false), std::pair(kCoin, true)));
  EXPECT_TRUE(result.GetBonusOne && result.GetBonusSet && result.GetPrizeBonus);
  // The number held is the 70 from the assets; the 9 and 300 coins among the bonuses are not added
  // on top.
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(kCoin).num, 70);
}

TEST_F(GachaTest, APullMovesTheCountersAndUsesARouletteDraw) {
  AddGacha(1, GachaCategory::Roulette);
  BuildTables();
  List({{.gacha_id = 1, .gacha_type = 1, .box_remain_num = 8}});
  const auto roulette = Share(HomeCheckResult::RouletteData{.remainingDrawCount = 1});
  DataManager::DmHome().SetHomeCheckResultByDebug(Share(HomeCheckResult{.rouletteData = roulette}));
  Pull({.gacha = {1, 1, 10, 1}});
  // The bonus object exists here but is empty, which counts as no bonus. This second pull also
  // finds no roulette draw left, and the counter must stop at 0.
  EXPECT_FALSE(Pull({.gacha = {1, 1, 20, 2}, .gachatype_omake = MakeShared<Protocol::GachaResult>()}).GetBonusOne);
  EXPECT_EQ(roulette->remainingDrawCount, 0);
  EXPECT_EQ(Gachas().GetCeilingCountNow(1), 20);
  const DynamicGachaTypeData& type = Gachas().GetGachaPackDataList()->at(0)->dynamicData.gachaTypeData.at(0);
  EXPECT_EQ(type.totalSubPlayNum, 2);
  // The pull answers carry no box count, so the 8 from the list answer has to stay.
  EXPECT_EQ(type.boxRemainNum, 8);
}

TEST_F(GachaTest, FilesRatesUnderTheirOwnGachaAndForgetsThoseOfAChangedBox) {
  AddGacha(1, GachaCategory::Box);
  AddGacha(2, GachaCategory::Active);
  // Two rows share one item and differ in the third value. The answered entry with 1 joins the
  // second row, from which it takes the 4 and the 5 checked below.
  AddRows<MstGachaItemData>({{1, kHero, 2, 9}, {1, kHero, 1, 5, 4}});
  BuildTables();
  // Used up by the first request, so that gacha 1 gets the rates and every later request an empty
  // answer.
  server.Answer<GachaRateViewCmd>({.gacha_charas_result = {.pickup = {{kHero, 1, 2, 0.75}}}});
  server.AlwaysAnswer<GachaRateViewCmd>();
  Gachas().RequestActionRateView(1);
  Gachas().RequestActionRateView(2);
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(Gachas().GetLastRequestRateViewData()->GetElements(ProbabilityData::Category::PickUp).empty());

  const auto fetches = [this](int id) {
    Gachas().RequestActionRateView(id);
    // Has to be read before Answered(), which sees the request through. Answered() in turn runs
    // even if nothing was sent, so no request is left over for the next check.
    const bool sent = DataManager::IsServerRequesting();
    return Answered() && sent;
  };
  // Served from the cache, and it also makes gacha 1 the last one requested, which the next line
  // reads.
  EXPECT_FALSE(fetches(1));
  const auto prize = Gachas().GetLastRequestRateViewData()->elements.at(4);
  EXPECT_EQ(std::tuple(prize.sortNum, prize.numerator, prize.denominator), std::tuple(4, 2, 5));
  EXPECT_EQ(std::pair(prize.rate.at(0).rarity, prize.rate.at(0).normal), std::pair(3, 0.75));

  // A pull changes what is left in box 1, so its rates are fetched again, while those of gacha 2
  // stay valid. The reset further down has the same effect on the box.
  Pull({.gacha = {1}});
  Pull({.gacha = {2}});
  EXPECT_TRUE(fetches(1));
  EXPECT_FALSE(fetches(2));
  server.Answer<GachaResetCmd>();
  Gachas().RequestActionGachaReset(1);
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(fetches(1));
}

}  // namespace
