// The stay's rules, on cases worked out by hand: the thrower's turn, the patted and the rolled snowball, the dance.
#include "picnic/chara/stay_rules.h"

#include <numbers>

#include <gtest/gtest.h>

namespace picnic {
namespace {

using enum CharaMotionDefine::ActKey;

TEST(StayRules, AThrowerTurnsToHerPartnerOnlyWhileSheHoldsAndThrows) {
  const std::pair<float, float> cases[] = {{0, 0},   {84, 0},     {85, 0},        {94, 0.5F}, {103, 1},
                                           {150, 1}, {170, 0.5F}, {177, 0.0625F}, {178, 0},   {400, 0}};
  for (const auto& [frames, weight] : cases) EXPECT_FLOAT_EQ(ThrowTurnWeight(frames), weight) << frames;
}

TEST(StayRules, FourPatsTakeTheSnowballFromTheLargestToTheSmallest) {
  const std::pair<float, float> cases[] = {
      {0, 1.7F},      {1.3F, 1.7F},  {2.4F, 1.625F}, {3.5F, 1.55F}, {4, 1.55F},
      {6.5F, 1.475F}, {10, 1.3571F}, {12, 1.25F},    {19.8F, 1.1F}, {20.2F, 1.1F},
  };
  for (const auto& [seconds, size] : cases) EXPECT_NEAR(PatSize(seconds), size, 1e-3F) << seconds;
}

TEST(StayRules, TheSnowballGrowsOnlyWhileRolledAndIsLargestAtTheStop) {
  SnowBall ball;
  // She starts: speed up, no growth.
  Roll(ball, PIC_SNOWROLING_ST, 1, 0.5F);
  EXPECT_FLOAT_EQ(ball.snowBallSpd, 0.375F);
  EXPECT_FLOAT_EQ(ball.snowBallSiz, snowBallSizMin);
  // Rolling: speed capped, the size grows by a fourth of the span over one clip length.
  Roll(ball, PIC_SNOWROLING_LP, 2, 2);
  EXPECT_FLOAT_EQ(ball.snowBallSpd, snowBallTopSpeed);
  EXPECT_NEAR(ball.snowBallSiz, 1.25F, 1e-5F);
  const float rot = ball.snowBallRot;
  EXPECT_NEAR(rot,
              0.375F * 0.5F * 360 / (10 * std::numbers::pi_v<float>)+0.75F * 2 * 360 / (10 * std::numbers::pi_v<float>),
              1e-3F);
  // Stopping: slower, and the snowball at its largest.
  Roll(ball, PIC_SNOWROLING_EN, 2, 0.5F);
  EXPECT_FLOAT_EQ(ball.snowBallSpd, 0.375F);
  EXPECT_FLOAT_EQ(ball.snowBallSiz, snowBallSizMax);
  Roll(ball, PIC_SNOWROLING_EN, 2, 5);
  EXPECT_FLOAT_EQ(ball.snowBallSpd, 0);
}

TEST(StayRules, TheSnowPlaysMotionsGoRoundTheirCycles) {
  EXPECT_EQ(NextOf(snowMan1, H_HOM_WAIT0, false), PIC_SNOWMAN_1_ST);
  EXPECT_EQ(NextOf(snowMan1, PIC_SNOWMAN_1_ST, false), std::nullopt);
  EXPECT_EQ(NextOf(snowMan1, PIC_SNOWMAN_1_ST, true), PIC_SNOWMAN_1_LP);
  EXPECT_EQ(NextOf(snowMan1, PIC_SNOWMAN_1_ED, true), PIC_SNOWMAN_1_ST);
  EXPECT_EQ(NextOf(snowMan2, PIC_SNOWMAN_1_ED, true), PIC_SNOWMAN_2_ST);
  EXPECT_EQ(NextOf(snowBallCycle, PIC_SNOWROLING_EN, true), PIC_HARDING_ST);
  EXPECT_EQ(NextOf(snowBallCycle, PIC_HARDING_EN, true), PIC_SNOWROLING_ST);
}

TEST(StayRules, TheSecondRowDancesOnceTheFirstIsHalfThrough) {
  EXPECT_TRUE(StartsDancing(0, {}));
  EXPECT_FALSE(StartsDancing(1, {}));
  const float early[] = {0.3F};
  const float half[] = {0.3F, 0.5F};
  EXPECT_FALSE(StartsDancing(1, early));
  EXPECT_TRUE(StartsDancing(1, half));
}

}  // namespace
}  // namespace picnic
