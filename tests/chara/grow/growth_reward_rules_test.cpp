// The growth achievement rewards' order and counts, on cases worked out by hand.
#include "chara/grow/growth_reward_rules.h"

#include <gtest/gtest.h>

namespace {

using Dynamic = DataManagerCharaMission::DynamicCharaMission;
using chara_grow::MissionOne;

// The id goes into both the reported progress and the master record so the two halves describe the
// same mission. The numerator is stored as the reported status, and received becomes an accept
// flag of 1 or 0.
Shared<MissionOne> Mission(int id, int sort, int numerator, int denominator, bool received) {
  const Protocol::Mission progress{
      .mission_id = id, .mission_datetime = 0, .mission_status = numerator, .accept_flg = received ? 1 : 0};
  const DataManagerCharaMission::StaticMission master{.MissionId = id, .SortNum = sort, .Denominator = denominator};
  return MakeShared<MissionOne>(progress, master);
}

TEST(GrowthRewardRulesTest, ReceivableOnesComeFirstEachBySortNumberAndReceivedOnesAreLeftOut) {
  Dynamic missions;
  missions.MissionMap[1] = Mission(1, 5, 30, 30, false);  // Receivable.
  missions.MissionMap[2] = Mission(2, 1, 2, 3, false);    // Not reached.
  missions.MissionMap[3] = Mission(3, 2, 9, 3, false);    // Receivable.
  missions.MissionMap[4] = Mission(4, 0, 3, 3, true);     // Received.
  std::vector<int> order;
  for (const Shared<MissionOne>& row : chara_grow::RewardRows(missions)) order.push_back(row->MissionId);
  // Missions 3 (9 of 3) and 1 (30 of 30) are reached, so sort number 2 goes before 5. Mission 2
  // follows them although its sort number 1 is lower, and mission 4 would lead with 0 if it were
  // not received.
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(chara_grow::ReceivableCount(missions), 2);
  EXPECT_EQ(chara_grow::RewardCountText(2, 3), "還有2/3");
}

TEST(GrowthRewardRulesTest, AFriendWithoutAchievementsListsNothing) {
  const Dynamic none;
  EXPECT_TRUE(chara_grow::RewardRows(none).empty());
  EXPECT_EQ(chara_grow::ReceivableCount(none), 0);
  EXPECT_EQ(chara_grow::RewardCountText(0, 0), "還有0/0");
}

}  // namespace
