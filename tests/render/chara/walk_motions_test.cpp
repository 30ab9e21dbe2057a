/*
 * Checks the two small mappings behind a walk in the home: from a step to its motion and back, and
 * from the time in a step to the share of full speed. The way back drops whether she flies, as the
 * foot and flying motions of a step give the same Step.
 */
#include "render/chara/walk_motions.h"

#include <gmock/gmock.h>

namespace {

using WalkMotions::Step;
using Key = CharaMotionDefine::ActKey;

TEST(WalkMotions, EachStepHasItsFootAndFlyingMotion) {
  struct Case {
    Step step;
    bool fly;
    Key key;
  };
  const Case cases[] = {
      {Step::kStart, false, Key::H_HOM_MOV_ST},     {Step::kStride, false, Key::H_HOM_MOV_LP},
      {Step::kStop, false, Key::H_HOM_MOV_EN},      {Step::kStart, true, Key::H_HOM_FLY_MOV_ST},
      {Step::kStride, true, Key::H_HOM_FLY_MOV_LP}, {Step::kStop, true, Key::H_HOM_FLY_MOV_EN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WalkMotions::Of(c.step, c.fly), c.key) << EnumName(c.key);
    EXPECT_EQ(WalkMotions::StepOf(c.key), c.step) << EnumName(c.key);
  }
  // A wait, a turn or a play's own walk is no step of the home's walk.
  for (const Key other : {Key::H_HOM_WAIT0, Key::H_HOM_FLY_WAIT0, Key::H_HOM_LEFT_HALF_TURN, Key::PIC_BALLOON_WALK}) {
    EXPECT_EQ(WalkMotions::StepOf(other), std::nullopt) << EnumName(other);
  }
}

TEST(WalkMotions, TheStartSpeedsUpTheStopSlowsDownTheStrideIsWhole) {
  struct Case {
    Step step;
    float time;
    float share;
  };
  // The start's share equals its time and the stop's is 1 minus it, so 0.25 gives 0.25 and 0.75.
  // Times outside 0 to 1 are clamped: 1.5 in a start stays at 1, and -0.5 in a stop too.
  const Case cases[] = {
      {Step::kStart, 0, 0},  {Step::kStart, 0.25F, 0.25F}, {Step::kStart, 1, 1}, {Step::kStart, 1.5F, 1},
      {Step::kStop, 0, 1},   {Step::kStop, 0.25F, 0.75F},  {Step::kStop, 1, 0},  {Step::kStop, -0.5F, 1},
      {Step::kStride, 0, 1}, {Step::kStride, 0.6F, 1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(WalkMotions::SpeedShare(c.step, c.time), c.share) << static_cast<int>(c.step) << " at " << c.time;
  }
}

}  // namespace
