// The rank-up presentation's choices: the banner by the figure's size and each star's look.
#include "ui/auth/rank_up_auth.h"

#include <gtest/gtest.h>

namespace {

TEST(RankUpAuthRules, TheBannerIsSizedByTheFigureAndExactlyOneIsTheMiddle) {
  EXPECT_EQ(RankUpSizeOf(1.0F), RankUpSize::SIZE_M);
  EXPECT_EQ(RankUpSizeOf(1.1F), RankUpSize::SIZE_L);
  EXPECT_EQ(RankUpSizeOf(0.9F), RankUpSize::SIZE_S);
  EXPECT_EQ(RankUpSizeOf(1.0F + 1e-6F), RankUpSize::SIZE_L);
}

TEST(RankUpAuthRules, TheStarJustGainedStandsAfterThoseHeldBefore) {
  // Now at ★4: three held before, the fourth just gained, two still to reach.
  const char* expected[] = {"NORMAL", "NORMAL", "NORMAL", "ADD", "BLANK", "BLANK"};
  for (int star = 0; star < 6; ++star) EXPECT_EQ(RankUpStarVariant(star, 4), expected[star]) << star;
  EXPECT_EQ(RankUpStarVariant(0, 1), "ADD");
}

}  // namespace
