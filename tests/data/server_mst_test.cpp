/*
 * Feeds small master tables to the server master manager and reads back what it derives from them:
 * level steps, pocket steps, the configuration and release categories. Rows go in first and
 * Build() then makes the tables and returns the manager, so a test that adds more rows builds
 * again. The clock test goes through a server request instead.
 */
#include <gmock/gmock.h>

#include "core/time/time_manager.h"
#include "data/mst/mst_records.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "tests/support/data/data_test.h"
#include "tests/support/problems.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class ServerMstTest : public DataTest {
 protected:
  const DataManagerServerMst& Build() {
    BuildTables();
    return DataManager::DmServerMst();
  }
};

TEST_F(ServerMstTest, LevelsHoldTheStepsOfTheReleasedRows) {
  const std::int64_t later = ServerTime(Noon().AddHours(1));
  AddRows<MstLevelData>({{3, 250, 0, 22}, {1, 0, 0, 20}, {2, 100, 0, 21}});
  // Rows hold totals and a level holds the difference to the one below. Level 2 of table 1 opens
  // an hour after noon, so it gets no step, yet its total still counts: level 3 asks 35 - 10 = 25.
  AddRows<MstCharaLevelData>({{1, 1, 0}, {1, 2, 10, later}, {1, 3, 35}, {2, 1, 0}, {2, 2, 7}});
  AddRows<MstPhotoLevelData>({{5, 1, 0}, {5, 2, 1}, {5, 3, 3}, {5, 4, 9}});
  // The bond table reaches further than the others: the levels run to its highest.
  AddRows<MstCharaKizunaLevelData>({{8, 1, 0}, {8, 2, 40}, {8, 3, 100}, {8, 4, 180}, {8, 5, 300}});
  const auto& levels = Build().gameLevelInfoList;
  // Index 0 is level 1. The user table ends at 3 but the bond table at 5, so two zeros fill the
  // rest.
  EXPECT_THAT(Select(levels, &GameLevelInfo::userLevelExp), ElementsAre(0, 100, 150, 0, 0));
  EXPECT_EQ(levels.at(2).staminaLimit, 22);
  EXPECT_THAT(levels.at(1).charaLevelExp, ElementsAre(Pair(2, 7)));
  EXPECT_THAT(levels.at(2).charaLevelExp, ElementsAre(Pair(1, 25)));
  EXPECT_THAT(levels.at(3).photoLevelExp, ElementsAre(Pair(5, 6)));
  EXPECT_THAT(levels.at(1).kizunaLevelExp, ElementsAre(Pair(8, 40)));
  EXPECT_THAT(levels.at(4).kizunaLevelExp, ElementsAre(Pair(8, 120)));
  EXPECT_THAT(levels.at(4).photoLevelExp, testing::IsEmpty());
}

TEST_F(ServerMstTest, BrokenLevelRowsAreReportedAndLeftOut) {
  // The first row of level 1 wins with 5 and the second is reported as repeated. Level 3 has no
  // level 2 to subtract, and level 0 lies outside; the list still runs to 3.
  AddRows<MstLevelData>({{1, 5}, {1, 6}, {3, 250}, {0, 1}});
  const ExpectedProblems problems;
  EXPECT_THAT(Select(Build().gameLevelInfoList, &GameLevelInfo::userLevelExp), ElementsAre(5, 0, 0));
  EXPECT_THAT(problems.texts, ElementsAre(HasSubstr("repeated"), HasSubstr("level below"), HasSubstr("outside")));
}

TEST_F(ServerMstTest, PocketStepsAreOrderedWhateverTheRows) {
  AddRows<MstCharaPpData>({{1, 4}, {1, 0}, {2, 0}, {1, 2}, {1, 1}, {1, 3}});
  const auto pocket = Build().StaticCharaPpDataMap.at(1);
  using One = DataManagerServerMst::StaticPpData::PpDataOne;
  EXPECT_EQ(pocket->PpStepMax, 5);
  EXPECT_THAT(Select(pocket->PpDataList, &One::Step), ElementsAre(1, 2, 3, 4, 5));
  // DispIndex is the step less one, except that the last of the five falls back to 0.
  EXPECT_THAT(Select(pocket->PpDataList, &One::DispIndex), ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(ServerMstTest, OnlyTheFirstConfigurationReplacesTheDefaults) {
  AddRows<MstAppConfig>({{.id = 2, .staminaLimit = 5}});
  EXPECT_EQ(Build().MstAppConfig.staminaLimit, 999);
  AddRows<MstAppConfig>({{.id = 1, .staminaLimit = 6, .enableWexaweb = 1}});
  // The row with id 1 is taken though it was added second.
  EXPECT_EQ(Build().MstAppConfig.staminaLimit, 6);
  EXPECT_FALSE(DataManager::DmServerMst().IsEnableWexaWeb());
}

TEST_F(ServerMstTest, ReleaseModesBecomeCategories) {
  using Release = DataManagerServerMst::ModeReleaseData;
  using enum Release::ModeCategory;
  // Mode 17 ends in the same category as mode 0.
  for (const int mode : {0, 2, 6, 16, 17}) AddRows<MstQuestModeOpenData>({{.releaseMode = mode}});
  EXPECT_THAT(Select(Build().ModeReleaseDataList, &Release::Category),
              ElementsAre(GrowthQuest, Picnic, PvpMode, MainStory2, GrowthQuest));
}

TEST_F(ServerMstTest, TheServersAnswerSetsTheClock) {
  Protocol::ServerConfigResponse answer;
  answer.server_time = ServerTime(Noon().AddDays(3));
  server.Answer<ServerConfigCmd>(answer);
  DataManager::DmServerMst().RequestDownloadServerTime();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(TimeManager::Now(), Noon().AddDays(3));
}

}  // namespace
