// What the sample world's veteran brings to the quest screens.
#include <gmock/gmock.h>

#include "data/chara/data_manager_chara.h"
#include "data/chara/red_list.h"
#include "data/item/data_manager_item.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"
#include "tests/support/data/sample_world.h"

namespace {

using Category = QuestStaticChapter::Category;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

TEST_F(SampleWorld, TheVeteranHasTicketsThePassTodaysGrowthPlaysSpentAndHardModeOpen) {
  ASSERT_NO_FATAL_FAILURE(Enter("veteran"));
  DataManagerQuest& quests = DataManager::DmQuest();
  quests.RequestGetUserQuestInfo();
  ASSERT_TRUE(Answered());
  DataManager::DmItem().RequestGetNewFlag();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(39000).num, 10);
  EXPECT_EQ(DataManager::DmMonthlyPack().nowPackData.PackId, 1);
  EXPECT_EQ(quests.CalcRestPlayNumByQuestOneId(30010102), 0);
  EXPECT_TRUE(quests.IsFirstAccessEventByChapterId(1001));
  // Hard mode, the side and other stories are open; arcs 1.5 and 2 and chapter 2 wait for chapter 1's end.
  EXPECT_THAT(quests.GetPlayableMapIdList(Category::STORY), Contains(200101));
  EXPECT_THAT(quests.GetPlayableMapIdList(Category::STORY), Not(Contains(100201)));
  EXPECT_THAT(quests.GetPlayableMapIdList(Category::SIDE_STORY), Not(IsEmpty()));
  EXPECT_THAT(quests.GetPlayableMapIdList(Category::ETCETERA), Not(IsEmpty()));
  EXPECT_THAT(quests.GetPlayableMapIdList(Category::MABRIN), IsEmpty());
  EXPECT_THAT(quests.GetPlayableMapIdList(Category::STORY2), IsEmpty());
  // A friend still to meet offers her first episode; 小楓's fourth asks for a miracle that the veteran lacks.
  EXPECT_TRUE(quests.QuestDynamicData->Find(60040111));
  EXPECT_FALSE(quests.QuestDynamicData->Find(60040121));
  EXPECT_FALSE(quests.QuestDynamicData->Find(60010141));
  // The hard chapter's last quest asks more stamina than the veteran can hold.
  EXPECT_GT(quests.GetQuestOnePackData(20010302)->questOne->stamina, 59);
}

// What the party editor and the character windows show of her.
TEST_F(SampleWorld, TheVeteranHasEveryMasterSkillABondPhotoAndPhotosOfBothKinds) {
  ASSERT_NO_FATAL_FAILURE(Enter("veteran"));
  std::vector<int> skills;
  for (const auto& skill : DataManager::DmMasterSkill().UserMasterSkillDataList()) skills.push_back(skill->SkillId);
  EXPECT_THAT(skills, testing::IsSupersetOf({80001, 80002, 80003, 80004}));

  std::set<int> parameterCards;
  bool bondPhoto = false;
  for (const auto& [dataId, photo] : DataManager::DmPhoto().GetUserPhotoMap()) {
    if (photo->staticData->baseData.type == PhotoDef::Type::PARAMETER)
      parameterCards.insert(photo->staticData->GetId());
    bondPhoto |= photo->staticData->baseData.kizunaPhotoFlg &&
                 photo->staticData->GetId() == DataManager::DmChara().GetCharaStaticData(1)->baseData.kizunaPhotoId;
  }
  EXPECT_GE(parameterCards.size(), 3U);
  EXPECT_TRUE(bondPhoto);

  // A tactics skill that favours one kind of card.
  EXPECT_TRUE(std::ranges::any_of(DataManager::DmChara().GetTacticsSkillStaticData(), [](const auto& skill) {
    return skill->type >= TacticsStaticSkill::Type::ADD_BEAT_DAMAGE;
  }));
  for (const auto& chara : DataManager::DmChara().CharaStaticDataList()) {
    if (chara->baseData.id > 1000) continue;  // The doctor and the mascot are no animals to list.
    EXPECT_TRUE(CharaDef::IsExistRedListId(chara->baseData.animalRedList)) << chara->baseData.id;
  }
}

}  // namespace
