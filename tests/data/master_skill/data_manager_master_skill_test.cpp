/*
 * Checks the levels of master skills, a simulated growth and a real one. Skills and level curves
 * come from the rows built in the fixture. The user's skills arrive by server update, and a growth
 * answer must reach this manager and the character manager alike.
 */
#include "data/master_skill/data_manager_master_skill.h"

#include "data/mst/mst_master_skill.h"
#include "tests/support/data/chara_world.h"

namespace {

using testing::FieldsAre;

class MasterSkills : public CharaWorld {
 protected:
  static constexpr int kPoint = 17001;

  MasterSkills() {
    AddRows<MstMasterSkillData>({{80001, 1}, {80002, 1}, {80009, 2}});
    // Each row is a curve, a level and the total experience for it. They are out of order, so the
    // maximum must be searched for and not taken from the last row.
    AddRows<MstMasterSkillLevelData>({{1, 3, 300}, {2, 9, 50}, {1, 1, 0}, {1, 2, 100}});
    AddRows<MstMasterSkillLevelItem>({{kPoint, 1, 5}, {kPoint, 1000, 5}});
    BuildTables();
  }

  static DataManagerMasterSkill& Skills() { return DataManager::DmMasterSkill(); }
};

TEST_F(MasterSkills, ASkillWithoutAnItemRowDoesNotChangeTheFallbackSkill) {
  EXPECT_EQ(Skills().GetSkillData(80009)->LevelMax, 9);
  EXPECT_EQ(Charas().GetMasterSkillStaticData(80001)->maxLevel, 3);
}

TEST_F(MasterSkills, GrowthIsSimulatedFromTheTotalExperience) {
  Skills().UpdateUserDataByServer({{80001, 1, 50}});
  const auto after = [](int points) {
    const auto result = Skills().CalcMasterSkillLevelExp(80001, {{kPoint, points}, {kRankItem, 99}});
    return std::tuple(result.AfterLevel, result.Numerator, result.RequiredExp());
  };
  EXPECT_THAT(after(0), FieldsAre(1, 50, 50));
  // 50 held plus 120 is 170: level 2 starts at 100, so 70 are in and 300 - 170 = 130 are missing.
  // The 99 rank items add nothing.
  EXPECT_THAT(after(120), FieldsAre(2, 70, 130));
  EXPECT_THAT(after(249), FieldsAre(2, 199, 1));
  // At 300 the last level is reached, and both numbers become 0.
  EXPECT_THAT(after(250), FieldsAre(3, 0, 0));
}

TEST_F(MasterSkills, AGrowthReachesBothViewsOfTheSkill) {
  Hold({{80001, 1}});
  Skills().UpdateUserDataByServer({{80003, 1, 0}, {80001, 1, 0}});
  // 80001 was sent second but comes first. The pointer is kept to show that growth changes this
  // same record.
  const auto held = Skills().UserMasterSkillDataList().front();
  server.Answer<MasterSkillGrowCmd>(
      {.assets = {.update_master_skill_list = {{{80001, 2, 120}}}}, .level_result = {80001, 2, 120}});
  Skills().RequestActionMasterSkillGrow(80001, {{kPoint, 120}});
  ASSERT_TRUE(Answered());
  EXPECT_THAT(*held, FieldsAre(80001, 2, 120));
  EXPECT_EQ(Skills().UserMasterSkillDataList().size(), 2);
  EXPECT_EQ(Charas().GetUserMasterSkillData(80001)->dynamicData.level, 2);
  EXPECT_EQ(Skills().LatestMasterSkillGrowResult().level, 2);
}

}  // namespace
