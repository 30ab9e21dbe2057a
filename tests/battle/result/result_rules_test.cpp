// The result screen's count-ups, drops, coins, rematch offer and price, bond notes and ways out, on cases worked out by
// hand.
#include "battle/result/result_rules.h"

#include <gtest/gtest.h>

namespace battle::result {
namespace {

// 100, 200, 300 ... from level 1; nothing from level 5 (the cap).
std::int64_t Table(int level) { return level >= 5 ? 0 : std::int64_t{level} * 100; }

TEST(ResultCountUp, TheRankPassesEveryRankThatOneFrameReaches) {
  const struct {
    Progress shown;
    int levelAfter;
    std::int64_t expAfter;
    float dt;
    Progress next;
    int gained;
  } cases[] = {
      // 100 × 2 × 0.1 = 20 a frame.
      {{1, 0, 100}, 2, 50, 0.1F, {1, 20, 100}, 0},
      // A long frame passes two ranks, and stops at the experience after.
      {{1, 90, 100}, 3, 10, 1.2F, {3, 10, 300}, 2},
      // The final rank: clamped to the experience after.
      {{2, 190, 200}, 2, 195, 0.1F, {2, 195, 200}, 0},
      // At the cap nothing is required: the experience jumps there.
      {{5, 0, 0}, 5, 40, 0.016F, {5, 40, 0}, 0},
      // Truncated: 100 × 2 × 0.004 = 0.8 does not move.
      {{1, 0, 100}, 2, 50, 0.004F, {1, 0, 100}, 0},
  };
  for (const auto& c : cases) {
    Progress shown = c.shown;
    const CountStep step = CountRank(shown, c.levelAfter, c.expAfter, c.dt, Table);
    EXPECT_EQ(shown, c.next) << c.shown.level << " " << c.shown.exp;
    EXPECT_EQ(step.gained, c.gained);
    EXPECT_EQ(step.moved, !(c.shown == c.next));
  }
}

TEST(ResultCountUp, ARowGainsOneLevelAFrameAtMost) {
  Progress shown{1, 90, 100};
  CountStep step = CountRow(shown, 3, 10, 1.2F, Table);
  // 90 + 240 passes level 1 only; the rest carries over to the next frame.
  EXPECT_EQ(shown, (Progress{2, 230, 200}));
  EXPECT_EQ(step.gained, 1);
  step = CountRow(shown, 3, 10, 0.016F, Table);
  EXPECT_EQ(shown, (Progress{3, 10, 300}));
  EXPECT_EQ(step.gained, 1);
  EXPECT_TRUE(IsFinal(shown, 3, 10));
  EXPECT_FALSE(CountRow(shown, 3, 10, 0.016F, Table).moved);

  // A row that reaches its cap in this battle starts with a full gauge and passes its first level at once.
  Progress capped{4, 350, 0};
  step = CountRow(capped, 5, 0, 0.016F, Table);
  EXPECT_EQ(capped, (Progress{5, 0, 0}));
  EXPECT_EQ(step.gained, 1);
}

TEST(ResultCountUp, EarnedAmountsAndGauges) {
  EXPECT_EQ(Earned(1, 50, 1, 80, Table), 30);
  // 100 − 50 + 200 + 30.
  EXPECT_EQ(Earned(1, 50, 3, 30, Table), 280);
  EXPECT_EQ(EarnedText(0), "");
  EXPECT_EQ(EarnedText(-3), "");
  EXPECT_EQ(EarnedText(280), "+280");
  EXPECT_FLOAT_EQ(GaugeFill(50, 200), 0.25F);
  EXPECT_FLOAT_EQ(GaugeFill(50, 0), 1);
}

TEST(ResultDrops, PhotoDropsThenTermThenEnemiesEachByEnemy) {
  using Type = QuestDropData::DropType;
  const auto drop = [](int enemy, Type type) {
    return QuestDropData(Protocol::DrewItem{.enemy_id = enemy, .item_id = 1, .item_num = 1, .drop_type = ToInt(type)});
  };
  EXPECT_EQ(DropKey(Type::PhotoMine), 4);
  EXPECT_EQ(DropKey(Type::PhotoHelper), 3);
  EXPECT_EQ(DropKey(Type::Term), 2);
  EXPECT_EQ(DropKey(Type::Enemy), 1);
  EXPECT_EQ(DropKey(Type::Invalid), 0);
  EXPECT_LT(SortDropItem(drop(9, Type::PhotoMine), drop(1, Type::PhotoHelper)), 0);
  EXPECT_LT(SortDropItem(drop(9, Type::Term), drop(1, Type::Enemy)), 0);
  EXPECT_GT(SortDropItem(drop(3, Type::Enemy), drop(2, Type::Enemy)), 0);
  EXPECT_EQ(SortDropItem(drop(2, Type::Enemy), drop(2, Type::Enemy)), 0);

  EXPECT_FLOAT_EQ(DropListHeight(0), 0);
  EXPECT_FLOAT_EQ(DropListHeight(10), 0);
  EXPECT_FLOAT_EQ(DropListHeight(11), 400);
  EXPECT_FLOAT_EQ(DropListHeight(15), 400);
  EXPECT_FLOAT_EQ(DropListHeight(16), 530);
}

TEST(ResultRules, AQuestHasMissionsWhenItsSetNamesOne) {
  const auto pack = [](std::vector<BattleMissionType> types) {
    BattleMissionPack made;
    for (const BattleMissionType type : types) made.staticData.mission.push_back({.type = type});
    return made;
  };
  using enum BattleMissionType;
  const struct {
    const char* what;
    BattleMissionPack pack;
    bool has;
  } cases[] = {
      {"none named", pack({INVALID, INVALID, INVALID}), false},
      {"no list", pack({}), false},
      {"one named", pack({INVALID, TURN_NUM, INVALID}), true},
      {"all named", pack({CLEAR_DEAD_NUM, TURN_NUM, ARTS}), true},
  };
  for (const auto& [what, made, has] : cases) EXPECT_EQ(HasMissions(&made), has) << what;
  EXPECT_FALSE(HasMissions(nullptr));
}

// A quest's end answer grants what the board shows; a skip, a development battle and a tutorial battle, whose end is
// never sent, show the battle's own drops and missions; a quest battle without its answer shows nothing as won.
TEST(ResultWinnings, TheAnswerTheBattleOrNothing) {
  struct Case {
    bool isSkip, debug, tutorial, answered;
    Winnings winnings;
  };
  using enum Winnings;
  const Case cases[] = {
      {false, false, false, true, kAnswer}, {false, false, false, false, kNothing}, {true, false, false, true, kBattle},
      {true, false, false, false, kBattle}, {false, true, false, false, kBattle},   {false, true, false, true, kBattle},
      {false, false, true, false, kBattle}, {false, false, true, true, kBattle},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WinningsOf(c.isSkip, c.debug, c.tutorial, c.answered), c.winnings)
        << c.isSkip << c.debug << c.tutorial << c.answered;
  }
}

TEST(ResultCoins, ThePlaysTimesTheRewardUnlessNoneWasGranted) {
  const Coins three = CoinsOf(150, 3, 10'000, true);
  EXPECT_EQ(three.earned, 450);
  EXPECT_EQ(three.before, 9'550);
  EXPECT_EQ(three.after, 10'000);
  // A refused end granted nothing: nothing is counted as won.
  const Coins refused = CoinsOf(150, 1, 10'000, false);
  EXPECT_EQ(refused.earned, 0);
  EXPECT_EQ(refused.before, 10'000);
  // A development battle's coins were never granted.
  EXPECT_EQ(CoinsOf(150, 1, 100, true).before, 0);
}

TEST(ResultModel, TheSpecialModelIsFoundAfterTheFirstCharacter) {
  EXPECT_TRUE(IsQuillpod("ch_1004_a"));
  EXPECT_TRUE(IsQuillpod("x1004"));
  EXPECT_FALSE(IsQuillpod("1004_a"));
  EXPECT_FALSE(IsQuillpod("ch_0001"));
}

TEST(ResultTraining, TheScoreLayoutBySize) {
  const std::pair<std::int64_t, int> cases[] = {{0, 1},         {49'999, 1},    {50'000, 2},    {99'999, 2},
                                                {100'000, 3},   {499'999, 3},   {500'000, 4},   {999'999, 4},
                                                {1'000'000, 5}, {9'999'999, 5}, {10'000'000, 6}};
  for (const auto& [score, group] : cases) EXPECT_EQ(ScoreGroup(score), group) << score;
}

TEST(ResultRematch, OfferedOnlyToAPassThatGrantsIt) {
  const RematchFacts open{.restPlays = -1, .hasPass = true, .passGrantsRetry = true, .passEndDay = 10, .today = 10};
  EXPECT_TRUE(OffersRematch(open));  // a pass that ends later today still counts
  const struct {
    const char* why;
    RematchFacts facts;
  } refused[] = {
      {"debug", {.debug = true, .restPlays = -1, .hasPass = true, .passGrantsRetry = true}},
      {"resumed", {.restart = true, .restPlays = -1, .hasPass = true, .passGrantsRetry = true}},
      {"pvp", {.trainingOrPvp = true, .restPlays = -1, .hasPass = true, .passGrantsRetry = true}},
      {"tutorial", {.tutorial = true, .restPlays = -1, .hasPass = true, .passGrantsRetry = true}},
      {"no plays", {.restPlays = 0, .hasPass = true, .passGrantsRetry = true}},
      {"no pass", {.restPlays = 3}},
      {"no retry", {.restPlays = 3, .hasPass = true}},
      {"ended yesterday", {.restPlays = 3, .hasPass = true, .passGrantsRetry = true, .passEndDay = 9, .today = 10}},
      {"coop", {.restPlays = 3, .hasPass = true, .passGrantsRetry = true, .coopDifficult = true}},
  };
  for (const auto& c : refused) EXPECT_FALSE(OffersRematch(c.facts)) << c.why;
  RematchFacts limited = open;
  limited.restPlays = 2;
  EXPECT_TRUE(OffersRematch(limited));
}

TEST(ResultRematch, ThePriceAndItsText) {
  EXPECT_EQ(RematchNeed(12, 0, false), 12);
  EXPECT_EQ(RematchNeed(12, 5, true), -8);
  EXPECT_EQ(RematchNeed(12, 20, true), -1);  // lowered to nothing
  EXPECT_EQ(ShownNeed(12), 12);
  EXPECT_EQ(ShownNeed(-8), 7);
  EXPECT_EQ(ShownNeed(-1), 0);
  EXPECT_EQ(PriceText(30, 12), "30/12");
  EXPECT_EQ(PriceText(3, 12), "<color=#FF0000>3</color>/12");
  EXPECT_EQ(PriceText(30, -1), "30/<color=#00FF00>0</color>");
  EXPECT_TRUE(PriceMet(-1, 12));
  EXPECT_TRUE(PriceMet(2, 2));
  EXPECT_FALSE(PriceMet(1, 2));
}

TEST(ResultBond, EachNoteOnceAndEveryRewardItem) {
  const BondRewardOf rows = [](int level) -> BondReward {
    switch (level) {
      case 2:
        return {.found = true, .artsMax = 3};
      case 3:
        return {.found = true, .artsMax = 4, .charaquest = 1, .itemId = 31001, .itemNum = 2};
      case 4:
        return {.found = true, .artsMax = 5, .charaquest = 1, .itemId = 31002, .itemNum = 1};
      default:
        return {};
    }
  };
  const BondNews two = BondNewsOf(2, 4, rows);
  EXPECT_EQ(two.notes, "沛卡奇蹟等級上限已開放\n新的角色劇情已開放");
  EXPECT_EQ(two.items, (std::vector<std::pair<int, int>>{{31001, 2}, {31002, 1}}));
  // Level 2 raises the cap from nothing (no row at 1).
  EXPECT_EQ(BondNewsOf(1, 2, rows).notes, "沛卡奇蹟等級上限已開放");
  EXPECT_EQ(BondNewsOf(4, 6, rows).notes, "");
  EXPECT_TRUE(BondNewsOf(4, 6, rows).items.empty());
}

TEST(ResultLeave, DebugThenResumedThenNamedThenTrainingOrHub) {
  EXPECT_EQ(LeaveOf({.debug = true, .restart = true, .namedScene = true}), Leave::kSameBattle);
  EXPECT_EQ(LeaveOf({.restart = true, .namedScene = true}), Leave::kHome);
  EXPECT_EQ(LeaveOf({.namedScene = true, .training = true}), Leave::kNamedScene);
  EXPECT_EQ(LeaveOf({.training = true}), Leave::kTraining);
  EXPECT_EQ(LeaveOf({}), Leave::kQuestHub);

  EXPECT_FALSE(AfterStoryApplies(true, true, false));
  EXPECT_TRUE(AfterStoryApplies(false, true, true));  // a first clear always shows it
  EXPECT_FALSE(AfterStoryApplies(false, false, true));
  EXPECT_TRUE(AfterStoryApplies(false, false, false));
  EXPECT_TRUE(RematchBeforeStoryApplies(false, true));
  EXPECT_FALSE(RematchBeforeStoryApplies(true, true));
  EXPECT_TRUE(RematchBeforeStoryApplies(true, false));
}

}  // namespace
}  // namespace battle::result
