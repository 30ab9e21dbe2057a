/*
 * Sends quest commands to a scripted server and checks both the requests that leave and the quest
 * state their answers produce. The fixture builds the quest tree for every test. A battle start or
 * a resume check sets the session, which later continue and end requests carry as hash_id. Answers
 * are queued before their requests, and results are read after Answered().
 */
#include "core/upcall.h"
#include "data/item/data_manager_item.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/services/analytics.h"
#include "tests/data/quest/quest_fixture.h"

namespace {

using testing::ElementsAre;
using Status = DataManagerQuest::BattleEndStatus;

class QuestCommandTest : public QuestTest {
 protected:
  QuestCommandTest() {
    BuildTables();
    // Starting a battle writes the last played quest into the user's options, so a set of options
    // is put in place first.
    DataManager::UpdateUserOption({});
  }
};

TEST_F(QuestCommandTest, ABattleRunsUnderTheSessionOfItsStart) {
  Quests().UpdateUserDataByServer({{4111}});
  const auto pack = Quests().GetQuestOnePackData(4111);
  server.Answer<QuestStartCmd>({.hash_id = 77, .enemies = {10}});
  server.Answer<OptionSetCmd>();
  Quests().RequestActionBattleStart(4111, 2, {.friendId = 9, .charaId = 3, .photoIdList = {5}});
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server.Requests<QuestStartCmd>().at(0).helper_chara_id, 3);
  EXPECT_THAT(Quests().LastQuestStartResponse->waveEnemiesIdList, ElementsAre(10));
  const auto options = server.Requests<OptionSetCmd>().at(0).optionList;
  EXPECT_EQ(std::tuple(options.at(55), options.at(49), options.at(27)), std::tuple(4111, 4111, 0));
  EXPECT_EQ(DataManager::DmUserInfo().optionData->LastPlayQuestOneIdByMainScenario, 4111);

  // The continue and the end both go out as QuestEndCmd, so the two answers are used up in this
  // order.
  server.Answer<QuestEndCmd>();
  server.Answer<QuestEndCmd>(
      {.quests = {{4111, 5, 1}, {1111}}, .chara_scenario = 1, .drew_items = {{.item_id = 14001, .drop_type = 3}}});
  Quests().RequestActionBattleContinue(4111, {.arrivalWave = 2});
  ASSERT_TRUE(Answered());
  Quests().RequestActionBattleEnd(4111, Status::CLEAR, {true, false, true}, 6, {.arrivalWave = 3});
  // The end response stays empty until its answer is in, and the answered continue has not filled
  // it either.
  EXPECT_FALSE(Quests().LastQuestEndResponse);
  ASSERT_TRUE(Answered());

  const auto ends = Select(server.Requests<QuestEndCmd>(), [](const Protocol::QuestEndRequest& end) {
    return std::vector<std::int64_t>{end.end_type, end.eval, end.turn_num, end.hash_id, end.arrival_wave};
  });
  // The flags true, false, true become the bits 1 + 4 = 5. A continue is sent as end type 4 with
  // no evaluation and no turns, and both requests carry session 77 from the start.
  EXPECT_THAT(ends, ElementsAre(ElementsAre(4, 0, 0, 77, 2), ElementsAre(1, 5, 6, 77, 3)));
  EXPECT_TRUE(Quests().LastQuestEndResponse->IsCharaScenario);
  EXPECT_EQ(Quests().LastQuestEndResponse->DropItemDataList.at(0).Type, QuestDropData::DropType::PhotoMine);
  // The pack was fetched before the battle and still shows the new status.
  EXPECT_EQ(pack->questDynamicOne->status(), QuestOneStatus::CLEAR);
  EXPECT_THAT(Quests().GetPlayableQuestIdList(false), ElementsAre(1111, 4111));
}

TEST_F(QuestCommandTest, ACoopBattleHasItsOwnStartAndEndButTheUsualContinue) {
  server.Answer<CoopStartCmd>({.hash_id = 8});
  server.Answer<QuestEndCmd>();
  server.Answer<CoopEndCmd>();
  Quests().RequestActionBattleStart(5111, 1, {});
  ASSERT_TRUE(Answered());
  Quests().RequestActionBattleContinue(5111, {});
  Quests().RequestActionBattleEnd(5111, Status::RETIRE, {}, 1, {});
  ASSERT_TRUE(Answered());
  // No OptionSet.do appears here, unlike after the start of the ordinary quest 4111.
  EXPECT_THAT(server.Endpoints(), ElementsAre("CoopStart.do", "QuestEnd.do", "CoopEnd.do"));
  EXPECT_EQ(server.Requests<CoopEndCmd>().at(0).hash_id, 8);
}

TEST_F(QuestCommandTest, AResumedQuestEndsUnderTheCheckedSession) {
  server.Answer<QuestReStartCheckCmd>({.error_type = 2});
  server.Answer<QuestEndCmd>();
  Quests().RequestActionBattleRestartCheck(55);
  ASSERT_TRUE(Answered());
  // The checked 55 becomes the session even with error type 2 in the answer. A story-only quest
  // ends with all three evaluation bits set, 1 + 2 + 4 = 7.
  Quests().RequestActionStoryOnlyQuestEnd(1111);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Quests().LastQuestRestartResponse->error_type, 2);
  const auto end = server.Requests<QuestEndCmd>().at(0);
  EXPECT_EQ(std::tuple(end.hash_id, end.end_type, end.eval), std::tuple(55, 1, 7));
}

TEST_F(QuestCommandTest, OnlyTheFirstClearOfAQuestThatOpensAModeIsReported) {
  DataManager::DmServerMst().ModeReleaseDataList = {{.QuestId = 1111}};
  const auto end = [&](int questId, Status status, int clears) {
    server.Answer<QuestEndCmd>({.quests = {{questId, 0, clears}}});
    Quests().RequestActionBattleEnd(questId, status, {}, 1, {});
    EXPECT_TRUE(Answered());
    // Taking the events out leaves the log empty, so each call counts just its own.
    return std::exchange(World::System<platform::LocalAnalytics>().attributionEvents, {}).size();
  };
  EXPECT_EQ(end(1111, Status::CLEAR, 1), 1U);
  // This and the next two lines each change one thing from the first: the outcome, the number of
  // clears the server reports, or the quest.
  EXPECT_EQ(end(1111, Status::DEAD, 1), 0U);
  EXPECT_EQ(end(1111, Status::CLEAR, 2), 0U);
  EXPECT_EQ(end(1112, Status::CLEAR, 1), 0U);
}

// The ids fail for different reasons: 404 does not exist, map 21 has no quest opened by an item,
// map 12 has no groups, and 5111 exists but is a coop quest.
TEST_F(QuestCommandTest, SendsNothingWithoutAFittingQuest) {
  Quests().RequestActionBattleStart(404, 1, {});
  Quests().RequestActionBattleEnd(404, Status::CLEAR, {}, 1, {});
  Quests().RequestActionQuestLimitRecoveryByQuestGroup(404);
  Quests().RequestOpenQuestByItem(21);
  Quests().RequestActionUpdateLastPlayQuestByMap(12);
  Quests().RequestActionUpdateLastPlayQuestByOne(5111);
  EXPECT_FALSE(DataManager::IsServerRequesting());
}

TEST_F(QuestCommandTest, RecoversOpensAndMarksAsSeen) {
  server.Answer<QuestCmd>({.quests = {{.quest_id = 1111, .today_clear_num = 3}}});
  server.Answer<QuestLimitRecoveryCmd>({.assets = {.update_item_list = {{{30001, 4}}}}, .today_recovery_num = 2});
  server.Answer<QuestOpenCmd>({.oepn_quest = {.quest_id = 1121, .open_key_flag = 1}});
  server.Answer<NewFlgUpdateCmd>();
  DataManager::InsertNewList({{2, 2, 1}, {3, 1, 1}});
  Quests().RequestGetUserQuestInfo();
  Quests().RequestActionQuestLimitRecoveryByQuestGroup(111);
  Quests().RequestOpenQuestByItem(11);
  Quests().RequestActionUpdateFinishChapterEvent(1);
  ASSERT_TRUE(Answered());

  // All 3 plays of the day were used, and the recovery gives back the full limit of 3. The 2 from
  // the answer is kept apart as todayRecoveryNum.
  EXPECT_EQ(Quests().CalcRestPlayNumByQuestOneId(1111), 3);
  EXPECT_EQ(Quests().QuestDynamicData->Find(1111)->todayRecoveryNum, 2);
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(30001).num, 4);
  // The 11 passed above is a map, and 1121 is the quest on it that has a key item.
  EXPECT_EQ(server.Requests<QuestOpenCmd>().at(0).quest_id, 1121);
  EXPECT_TRUE(Quests().QuestDynamicData->Find(1121)->openFlagByItem);
  // Only chapter 3 counts as visited. Marking the finish event of chapter 1 leaves its first
  // access open.
  EXPECT_THAT(Where(std::array{1, 2, 3}, [](int id) { return Quests().IsFirstAccessEventByChapterId(id); }),
              ElementsAre(1, 2));
}

TEST_F(QuestCommandTest, ASkipShowsItsDropsAndCountsAsAClear) {
  struct Window : DataManagerQuest::Screens {
    void GoNextSceneByQuestSkip(const std::vector<Protocol::DrewItem>& drewItems) override { shown = drewItems; }
    std::vector<Protocol::DrewItem> shown;
  };
  // The window is wired before the request, because the drops are handed to it while the answer is
  // handled.
  const Window& window = Upcall<DataManagerQuest::Screens>::Wire<Window>();
  server.Answer<QuestSkipCmd>({.quests = {{1111, 7, 4}}, .drew_items = {{.item_id = 14001}}});
  Quests().RequestActionQuestSkip(1111, 1, 0, 3, 900);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(window.shown.at(0).item_id, 14001);
  EXPECT_EQ(Quests().QuestDynamicData->Find(1111)->clearNum, 4);
}

}  // namespace
