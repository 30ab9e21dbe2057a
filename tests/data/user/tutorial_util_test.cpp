/*
 * Checks the tutorial at two levels. The first tests pass a step and a fixed StepFacts to the free
 * functions and compare the scene, the arguments or the helper that comes back. The
 * TutorialUtilTest cases then drive whole steps against the data managers and a scripted server,
 * and read the results back from the recorded requests, the requested scene and the managers.
 * Those cases share the preferences, deck 1 and the request block in
 * root.DisableServerRequestByTutorial, which they lower themselves before waiting for answers.
 */
#include "data/user/tutorial_util.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/deck/data_manager_deck.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/photo/data_manager_photo.h"
#include "data/scene_args/scene_battle_args.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_home_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_steps.h"
#include "engine/platform/preferences.h"
#include "tests/support/data/data_test.h"

namespace {

using namespace TutorialUtil;
using enum Sequence;
using testing::ElementsAre;

// Quest 12 has no entry here, so its story step must cope with a missing quest and yield an empty
// name. Helper 6 and item 14001 are the values the battle test looks for.
StepFacts SomeFacts() {
  return {.stories = {{11, {"prologue_a", "prologue_b"}}, {13, {"third_a", "third_b"}}, {14, {"fourth_a", "fourth_b"}}},
          .selectHelperCharaId = 6,
          .dropItemId = 14001};
}

// FIRST and END lead to SceneName::None, which means no scene change. The fifth fact-dependent
// choice made here is none at all: the names depend on the step, and the step's name is printed
// when a row fails.
TEST(TutorialStepsTest, EachStepOpensItsSceneWithItsArguments) {
  const struct {
    Sequence next;
    SceneName scene;
  } cases[] = {
      {FIRST, SceneName::None},
      {USER_SETTING, SceneName::SceneTutorialFirst},
      {SCENARIO_00, SceneName::SceneScenario},
      {BATTLE_00, SceneName::SceneBattle},
      {GACHA_PLAY, SceneName::SceneGacha},
      {PARTY_EDIT, SceneName::SceneCharaEdit},
      {HELPER_SELECT_00, SceneName::SceneBattleSelector},
      {CHARA_GROW, SceneName::SceneCharaEdit},
      {HELPER_SELECT_01, SceneName::SceneBattleSelector},
      {SCENARIO_07, SceneName::SceneScenario},
      {DATA_RESET, SceneName::SceneTutorialEnd},
      {OPENING_MOVIE, SceneName::SceneOpening},
      {QUEST_GUIDE, SceneName::SceneHome},
      {END, SceneName::None},
  };
  for (const auto& [next, scene] : cases) EXPECT_EQ(SceneOfStep(next, SomeFacts()).name, scene) << EnumName(next);
}

// Story type 1 takes the first name of a quest's pair and type 2 the second. SCENARIO_05 is quest
// 13 with type 2, which gives "third_b"; SCENARIO_02 asks for quest 12, which SomeFacts leaves
// out, and gets an empty name.
TEST(TutorialStepsTest, AStoryStepNamesItsQuestAndWhichOfItsStories) {
  const struct {
    Sequence next;
    int questId;
    int storyType;
    std::string name;
  } cases[] = {
      {SCENARIO_00, 11, 1, "prologue_a"}, {SCENARIO_01, 11, 2, "prologue_b"}, {SCENARIO_02, 12, 1, ""},
      {SCENARIO_05, 13, 2, "third_b"},    {SCENARIO_06, 14, 1, "fourth_a"},   {SCENARIO_07, 14, 2, "fourth_b"},
  };
  for (const auto& [next, questId, storyType, name] : cases) {
    const auto args = SceneOfStep(next, SomeFacts()).args.As<SceneScenarioArgs>();
    // The assertion leaves the test before the dereferences below when a step carries arguments of
    // another type.
    ASSERT_TRUE(args) << EnumName(next);
    EXPECT_EQ(std::tuple(args->tutorialSequence, args->questId, args->storyType, args->scenarioName),
              std::tuple(next, questId, storyType, name));
  }
}

// Battle number and quest climb together: BATTLE_00 is 1 and quest 11, BATTLE_03 is 4 and quest
// 14. The helper joins from BATTLE_02 on, and that battle alone of the four drops an item.
TEST(TutorialStepsTest, ABattleCarriesItsNumberAndOnlyTheLaterOnesAHelper) {
  const struct {
    Sequence next;
    std::int64_t hash;
    int questId;
    bool helper;
    int drops;
  } cases[] = {{BATTLE_00, 1, 11, false, 0},
               {BATTLE_01, 2, 12, false, 0},
               {BATTLE_02, 3, 13, true, 1},
               {BATTLE_03, 4, 14, true, 0}};
  for (const auto& [next, hash, questId, helper, drops] : cases) {
    const auto args = SceneOfStep(next, SomeFacts()).args.As<SceneBattleArgs>();
    ASSERT_TRUE(args) << EnumName(next);
    EXPECT_EQ(std::tuple(args->hash_id, args->tutorialSequence, args->questOneId, args->selectDeckId),
              std::tuple(hash, next, questId, 1));
    EXPECT_EQ(bool(args->helper), helper);
    // The battle carries the helper's id as a positive 6, unlike the rental list further down,
    // where the ids are negative.
    if (helper) EXPECT_EQ(args->helper->friend_id, 6);
    // A wrong count must end the test here, because the next line reads element 0. The signed size
    // matches the int it is compared with.
    ASSERT_EQ(std::ssize(args->dropItemList), drops);
    if (drops) EXPECT_EQ(std::pair(args->dropItemList[0].item_id, args->dropItemList[0].item_num), std::pair(14001, 1));
  }
  // A drop item id of 0 means there is nothing to drop. The list must then be empty and not hold
  // an entry with item 0.
  StepFacts noPromotion = SomeFacts();
  noPromotion.dropItemId = 0;
  EXPECT_TRUE(SceneOfStep(BATTLE_02, noPromotion).args.As<SceneBattleArgs>()->dropItemList.empty());

  // The second helper choice already names quest 14, the quest BATTLE_03 is fought in.
  const auto selector = SceneOfStep(HELPER_SELECT_01, SomeFacts()).args.As<SceneBattleSelectorArgs>();
  EXPECT_EQ(std::pair(selector->tutorialSequence, selector->selectQuestOneId), std::pair(HELPER_SELECT_01, 14));
}

// With 4 and 3 on offer, a chosen 3 wins over a stored 4. A choice of 7 is not on offer, so the
// stored 3 is taken; with 9 stored and nothing chosen, neither fits and the first offer, 4, is the
// result.
TEST(TutorialStepsTest, AHelperStepKeepsAChoiceOnOfferElseTheStoredOneElseTheFirst) {
  const struct {
    int chosen;
    std::optional<int> stored;
    int taken;
  } cases[] = {{3, {}, 3}, {3, 4, 3}, {-1, 3, 3}, {-1, 9, 4}, {-1, {}, 4}, {7, {}, 4}, {7, 3, 3}};
  for (const auto& [chosen, stored, taken] : cases) EXPECT_EQ(ChooseHelper({4, 3}, chosen, stored), taken) << chosen;
}

// Both ends belong to the range: steps 2 and 20 keep requests off. Going through the enum's values
// makes a newly added step face the same rule.
TEST(TutorialStepsTest, RequestsAreOffFromTheFirstScreenToTheDataReset) {
  for (const Sequence step : EnumValues<Sequence>()) {
    EXPECT_EQ(KeepsRequestsOff(step), ToInt(step) >= 2 && ToInt(step) <= 20) << EnumName(step);
  }
}

// Gives the step tests a player in mid-tutorial, with deck 1 present because the steps fill that
// deck and the tests read it back.
class TutorialUtilTest : public DataTest {
 protected:
  TutorialUtilTest() {
    // A helper stored under tutorialRestartKey would change which helper a step picks, so the
    // cases begin without one.
    platform::Preferences::Current().DeleteAll();
    DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = 1}});
    DataManager::UpdateUserAssetByAssets({Share(Protocol::PlayerInfo{.player_name = "阿澄", .tutorial_step = 13})});
    // A standing answer is needed because one call can save more than one step, as the 15 and 16
    // below show.
    server.AlwaysAnswer<PlayerInfoChangeCmd>({.result_name = 1, .result_comment = 1});
  }
  // Keeps the order in which the server got the requests, so ElementsAre checks the sequence of
  // saves as well as their values.
  std::vector<int> SavedSteps() const {
    return Select(server.Requests<PlayerInfoChangeCmd>(),
                  [](const auto& request) { return request.playerInfo.tutorial_step; });
  }
  // The ids come in the map's own iteration order, and the expectations depend on it: 7, 22, 1, 29
  // is not sorted.
  static std::vector<int> CharaIds() {
    return Select(DataManager::DmChara().GetUserCharaMap(), [](const auto& entry) { return entry.first; });
  }
};

TEST_F(TutorialUtilTest, HandingBackTheThirdAfterStorySavesTheGrowthStepOnTheWayToTheSecondHelperChoice) {
  // The stored 7 plays the choice made before a restart, and kNoHelper removes the current one.
  // SelectHelperCharaId then has to fall back on the stored value.
  platform::Preferences::Current().SetInt(tutorialRestartKey, 7);
  SetHelper(kNoHelper);
  RequestNextSequence(SCENARIO_05);
  EXPECT_TRUE(root.DisableServerRequestByTutorial);
  EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::SceneBattleSelector);
  // The step leaves the block up, so it is lowered by hand before the saves are awaited.
  root.DisableServerRequestByTutorial = false;
  ASSERT_TRUE(Answered());
  // One hand-back saves two steps, and 15 has to reach the server before 16.
  EXPECT_THAT(SavedSteps(), ElementsAre(15, 16));

  // The helper chosen before the restart is offered and shown again.
  EXPECT_EQ(SelectHelperCharaId(), 7);
  // The rental list holds the negated character ids, so the chosen 7 appears as -7.
  EXPECT_THAT(Select(DataManager::DmHelper().GetRentalHelperList(), [](const auto& h) { return h->friendId; }),
              ElementsAre(-6, -7));
  // Their names are the tutorial's content.
  EXPECT_THAT(Select(DataManager::DmHelper().GetRentalHelperList(), [](const auto& h) { return h->userName; }),
              ElementsAre("潮汐畫家", "沙丘旅人"));
  EXPECT_THAT(CharaIds(), ElementsAre(7, 22, 1, 29));
  // The party 22, 1, 29 sits between two special slots. The last slot and the photo checked below
  // are -1 here, whereas the first battle has 0 in both places.
  EXPECT_THAT(DataManager::DmDeck().GetUserDeckById(1)->charaIdList, ElementsAre(0, 22, 1, 29, -1));
  EXPECT_EQ(DataManager::DmDeck().GetUserDeckById(1)->equipPhotoList.at(2).at(0), -1);
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_STONE_FREE).num, 5);
}

TEST_F(TutorialUtilTest, TheLastGuideSavesTheEndLiftsTheBlockAndStaysInItsScene) {
  // The block is down before the call, so the next check shows that this step does not raise it
  // again.
  root.DisableServerRequestByTutorial = false;
  RequestNextSequence(QUEST_GUIDE);
  EXPECT_FALSE(root.DisableServerRequestByTutorial);
  // None means that no scene was requested: the guide ends where the player already is.
  EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::None);
  ASSERT_TRUE(Answered());
  EXPECT_THAT(SavedSteps(), ElementsAre(23));
}

TEST_F(TutorialUtilTest, TheDataResetForgetsTheStoredHelperAndIsOpenedWithRequestsStillOff) {
  SetHelper(4);
  RequestNextSequence(SCENARIO_07);
  // The key itself has to be gone; a leftover value meaning "no helper" would not pass.
  EXPECT_FALSE(platform::Preferences::Current().HasKey(tutorialRestartKey));
  EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::SceneTutorialEnd);
  // The step saved below is 20, the last one for which KeepsRequestsOff holds, so the block is
  // still up when the scene is requested.
  EXPECT_TRUE(root.DisableServerRequestByTutorial);

  root.DisableServerRequestByTutorial = false;
  ASSERT_TRUE(Answered());
  EXPECT_THAT(SavedSteps(), ElementsAre(20));
}

TEST_F(TutorialUtilTest, TheGachaStepMakesTheFreePullAndEmptiesTheFreeStones) {
  // Starting from 40 stones makes the 0 below a result of the step and not of an empty inventory.
  DataManager::DmItem().UpdateUserDataByDirect({{ItemDef::ITEM_ID_STONE_FREE, 40}}, DataManagerItem::CalcType::Set);
  UpdateDataManagerByDirect(GACHA_PLAY);
  EXPECT_THAT(CharaIds(), ElementsAre(22, 1, 29));
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_STONE_FREE).num, 0);
  const auto& gachas = DataManager::DmGacha().GetGachaPackDataList();
  // The pointer is tested before its size, and both before front() is used.
  ASSERT_TRUE(gachas && gachas->size() == 1);
  const GachaStaticData& gacha = *gachas->front()->staticData;
  EXPECT_EQ(std::tuple(gacha.gachaId, gacha.gachaName, gacha.InfoDispIdList),
            std::tuple(9999, "新手教學卡池", std::vector{29}));
  ASSERT_EQ(gacha.typeDataList.size(), 1U);
  // One draw that uses zero of its item is what makes the pull free.
  EXPECT_EQ(
      std::tuple(gacha.typeDataList[0].lotTime, gacha.typeDataList[0].useItemId, gacha.typeDataList[0].useItemNumber),
      std::tuple(1, ItemDef::ITEM_ID_STONE_UNION, 0));
  EXPECT_EQ(gacha.endDatetime, DateTime::Of(2100, 1, 1));
}

TEST_F(TutorialUtilTest, TheFirstBattleFieldsItsOwnPartyWithoutAPhoto) {
  // The party comes from the step: 4, 322 and 3 fill the middle slots and both outer ones stay 0.
  // The deck's master skill 80001 must also be among the skills the player owns, which the last
  // check covers.
  UpdateDataManagerByDirect(BATTLE_00);
  EXPECT_THAT(CharaIds(), ElementsAre(4, 322, 3));
  EXPECT_THAT(DataManager::DmDeck().GetUserDeckById(1)->charaIdList, ElementsAre(0, 4, 322, 3, 0));
  EXPECT_EQ(DataManager::DmDeck().GetUserDeckById(1)->equipPhotoList.at(2).at(0), 0);
  EXPECT_EQ(DataManager::DmDeck().GetUserDeckById(1)->masterSkillId, 80001);
  EXPECT_THAT(Select(DataManager::DmChara().GetUserMasterSkillMap(), [](const auto& e) { return e.first; }),
              ElementsAre(80001));
}

}  // namespace
