/*
 * Covers how campaign rows in the master tables turn into effects on drops, stamina cost and
 * stamina recovery. Rows are added first and BuildTables then makes them visible to the campaign
 * and user managers. Periods are given in days relative to the test's current time, day 0.
 */
#include <gmock/gmock.h>

#include "data/campaign/data_manager_campaign.h"
#include "data/mst/mst_campaign.h"
#include "data/mst/mst_general.h"
#include "data/user/data_manager_user_info.h"
#include "tests/support/data/data_test.h"

namespace {

using enum CampaignTargetType;
using testing::ElementsAre;

class CampaignTest : public DataTest {
 protected:
  static DataManagerCampaign& Campaigns() { return DataManager::DmCampaign(); }
};

TEST_F(CampaignTest, TheOpenCampaignWithTheHighestIdCounts) {
  // Campaign 3 ended just before day 0 and is dropped, while 2 ends exactly then and still counts.
  // Campaign 4 is listed but has not started, so 2 is the present one.
  AddRows<MstQuestCampaignItemData>({{1, 0, 0, TimeInDays(1)},
                                     {2, 5000, 0, TimeInDays(0)},
                                     {3, 0, 0, TimeInDays(0) - 1},
                                     {4, 0, TimeInDays(1), TimeInDays(2)}});
  AddRows<MstQuestCampaignItemmap>({{2, 1, 111}, {1, 2, 11}, {2, 3, 1}, {2, 4, 5}});
  AddRows<MstCharaLotCampaignData>({{.campaignId = 1, .endDatetime = TimeInDays(1)}});
  BuildTables();

  EXPECT_THAT(Select(Campaigns().CampaignItemDropDataList(), &CampaignPeriod::campaignId), ElementsAre(4, 2, 1));
  EXPECT_THAT(Campaigns().PresentCampaignItemDropData()->campaignTargetList,
              ElementsAre(CampaignTarget{QuestGroup, 111}, CampaignTarget{Chapter, 1}, CampaignTarget{Undefained, 5}));
  EXPECT_FALSE(Campaigns().PresentCampaignGrowCharaData()->IsDisplayCampaign);
  EXPECT_FALSE(Campaigns().PresentCampaignKizunaData());
}

TEST_F(CampaignTest, LowersTheStaminaOfAChapterButNeverBelowZero) {
  // Chapter 1 has discounts 4 and -1, and the negative one is ignored: 10 - 4 = 6. Chapter 2 would
  // reach -5 and stops at 0; chapter 3 has no campaign.
  AddRows<MstQuestCampaignStaminaData>(
      {{1, 1, 4, 0, TimeInDays(1)}, {2, 1, -1, 0, TimeInDays(1)}, {3, 2, 15, 0, TimeInDays(1)}});
  BuildTables();
  EXPECT_EQ(Campaigns().StaminaCost(1, 10), 6);
  EXPECT_EQ(Campaigns().StaminaCost(2, 10), 0);
  EXPECT_EQ(Campaigns().StaminaCost(3, 10), 10);
}

TEST_F(CampaignTest, SchedulesTheChangesOfThePlayersRecoveryInterval) {
  AddRows<MstAppConfig>({{.id = 1, .endTime = TimeInDays(99), .staminaRecoveryTime = 300}});
  AddRows<MstStaminaRecoveryCampaignTimeData>({{3, 100, TimeInDays(1), TimeInDays(2)}});
  BuildTables();
  // Returns a copy, so a result outlives the next update.
  const auto staminaAt = [](int day) {
    DataManager::DmUserInfo().UpdateUserDataByServer({.stamina_updated_at = TimeInDays(day)});
    return *DataManager::DmUserInfo().staminaInfo;
  };
  using testing::FieldsAre;

  // Before day 1 the change to 100 seconds is announced one second ahead of the start. On day 2
  // the return to 300 is still pending, and by day 3 nothing is left to schedule.
  EXPECT_EQ(staminaAt(0).intervalTick, 300 * kTicksPerSecond);
  EXPECT_THAT(staminaAt(0).staminaIntvlChgInfo.value(),
              FieldsAre(Noon().AddDays(1).AddSeconds(-1), 100 * kTicksPerSecond));
  EXPECT_EQ(staminaAt(1).intervalTick, 100 * kTicksPerSecond);
  EXPECT_THAT(staminaAt(2).staminaIntvlChgInfo.value(), FieldsAre(Noon().AddDays(2), 300 * kTicksPerSecond));
  EXPECT_FALSE(staminaAt(3).staminaIntvlChgInfo);
}

}  // namespace
