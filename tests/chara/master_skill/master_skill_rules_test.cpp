// The master-skill screen's arithmetic: the most items a feed may take, the gauge's fill, and its climb after a growth.
#include "chara/edit/master_skill/master_skill_rules.h"

#include <gmock/gmock.h>

namespace {

using MasterSkillRules::FeedLimits;
using MasterSkillRules::GaugeRun;

TEST(MasterSkillRules, TheSliderStopsAtTheFirstOfCoinsTopLevelAndStack) {
  // 500 coins and 100 experience an item; the top level at 3200.
  const FeedLimits plenty{
      .ownCoins = 1'000'000, .coinsPerItem = 500, .topExp = 3200, .skillExp = 0, .expPerItem = 100, .ownedItems = 80};
  const struct {
    const char* name;
    FeedLimits limits;
    int most;
  } cases[] = {
      {"the top level needs 32", plenty, 32},
      {"250 missing takes 3", {plenty.ownCoins, 500, 3200, 2950, 100, 80}, 3},
      {"nothing missing", {plenty.ownCoins, 500, 3200, 3200, 100, 80}, 0},
      {"beyond the top", {plenty.ownCoins, 500, 3200, 3300, 100, 80}, 0},
      {"the stack", {plenty.ownCoins, 500, 3200, 0, 100, 7}, 7},
      {"no item", {plenty.ownCoins, 500, 3200, 0, 100, 0}, 0},
      {"coins for four", {2400, 500, 3200, 0, 100, 80}, 4},
      {"fewer coins than an item", {499, 500, 3200, 0, 100, 80}, 0},
      {"no coins", {0, 500, 3200, 0, 100, 80}, 0},
      {"an item that costs nothing", {plenty.ownCoins, 0, 3200, 0, 100, 80}, 0},
      {"an item that gives nothing counts as one", {plenty.ownCoins, 500, 3200, 3199, 0, 80}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(MasterSkillRules::SliderMax(c.limits), c.most) << c.name;
}

TEST(MasterSkillRules, TheGaugeIsFullAtTheTopAndEmptyWithoutALevelToFill) {
  using Calc = DataManagerMasterSkill::NextCalcSkillLevelExp;
  EXPECT_FLOAT_EQ(MasterSkillRules::GaugeFill(Calc{.AfterLevel = 3, .Numerator = 200, .Denominator = 1000}, 5), 0.2F);
  EXPECT_FLOAT_EQ(MasterSkillRules::GaugeFill(Calc{.AfterLevel = 5}, 5), 1);
  EXPECT_FLOAT_EQ(MasterSkillRules::GaugeFill(Calc{.AfterLevel = 2, .Numerator = 0, .Denominator = 0}, 5), 0);
}

// Steps until the run ends; the levels at which the mark showed, and the fills shown.
struct Climb {
  std::vector<int> levelUps;
  std::vector<float> fills;
  GaugeRun last;
};
Climb RunToEnd(GaugeRun run, int afterLevel, float afterFill) {
  Climb climb;
  for (int frame = 0; frame < 1000; ++frame) {
    run = MasterSkillRules::StepGauge(run, afterLevel, afterFill);
    if (run.done) break;
    if (run.levelUp) climb.levelUps.push_back(run.level);
    climb.fills.push_back(run.fill);
  }
  climb.last = run;
  return climb;
}

TEST(MasterSkillRules, TheGaugeMarksEachLevelGainedAndSettlesOnTheLastOnesProgress) {
  const Climb twoLevels = RunToEnd({.level = 1, .fill = 0}, 3, 0.2F);
  EXPECT_TRUE(twoLevels.last.done);
  EXPECT_THAT(twoLevels.levelUps, testing::ElementsAre(2, 3));
  EXPECT_EQ(twoLevels.last.level, 3);
  EXPECT_FLOAT_EQ(twoLevels.last.fill, 0.2F);
  // A tenth of a level a frame: ten frames to each level, two to the rest.
  EXPECT_EQ(twoLevels.fills.size(), 22U);
  EXPECT_TRUE(std::ranges::all_of(twoLevels.fills, [](float fill) { return fill >= 0 && fill <= 1; }));

  const Climb toTheTop = RunToEnd({.level = 4, .fill = 0.5F}, 5, 1);
  EXPECT_THAT(toTheTop.levelUps, testing::ElementsAre(5));
  EXPECT_FLOAT_EQ(toTheTop.last.fill, 1);

  const Climb withinALevel = RunToEnd({.level = 2, .fill = 0.1F}, 2, 0.35F);
  EXPECT_THAT(withinALevel.levelUps, testing::IsEmpty());
  EXPECT_FLOAT_EQ(withinALevel.last.fill, 0.35F);

  // A refused growth: nothing to climb.
  const Climb refused = RunToEnd({.level = 2, .fill = 0.4F}, 2, 0.4F);
  EXPECT_TRUE(refused.fills.empty());
  EXPECT_EQ(refused.last.level, 2);
}

}  // namespace
