/*
 * Tests how a quest that is only a story is reported and how its result reaches the quest hub.
 * CompleteQuestHubArgs is called directly on small hand-built quest tables, while StoryOnlyQuest
 * runs its Report routine frame by frame against the test server. Both write their outcome into
 * the hub's justBeforeBattle. The last end answer is kept in the quest data manager, beyond the
 * quest that it belongs to.
 */
#include "story/scene/story_only_quest.h"

#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/routine_host.h"
#include "tests/support/data/data_test.h"

namespace {

using Step = StoryOnlyQuest::Step;
using testing::ElementsAre;

// A group of two story quests, of which the first has a first-clear reward.
struct Tables {
  // The members declared below are already built when this body runs. The group and the static
  // maps share the same quest objects.
  Tables() {
    group->questOneList = {first, second};
    statics.oneDataMap[21] = first;
    statics.oneDataMap[22] = second;
    statics.groupDataMap[7] = group;
  }
  // A record with 0 clears and no record at all are different states, and both must count as not
  // cleared.
  void Cleared(int questId, int clears) {
    auto record = MakeShared<QuestDynamicQuestOne>();
    record->questOneId = questId;
    record->clearNum = clears;
    progress.oneDataMap[questId] = record;
  }

  // These two rewards are the 2 that the table of cases expects; the second quest has none.
  Shared<QuestStaticQuestOne> first =
      MakeShared<QuestStaticQuestOne>(ORVFW::Mst::MstQuestQuestoneData{.questOneId = 21, .questGroupId = 7},
                                      std::vector<QuestStaticQuestOne::RewardItem>{{30101, 500}, {30001, 5}});
  Shared<QuestStaticQuestOne> second =
      MakeShared<QuestStaticQuestOne>(ORVFW::Mst::MstQuestQuestoneData{.questOneId = 22, .questGroupId = 7});
  Shared<QuestStaticQuestGroup> group =
      MakeShared<QuestStaticQuestGroup>(ORVFW::Mst::MstQuestQuestgroupData{.questGroupId = 7});
  QuestStaticData statics;
  QuestDynamicData progress;
};

SceneQuestArgs Hub(bool isFirstClear) {
  SceneQuestArgs hub;
  hub.justBeforeBattle = Share(SceneQuestArgs::JustBeforeBattle{.playQuestId = 21, .isFirstClear = isFirstClear});
  return hub;
}

using CompleteQuestHubArgsTest = DataTest;

TEST_F(CompleteQuestHubArgsTest, AFirstClearThatFinishesTheGroupOpensTheMapWithItsRewards) {
  // The map opens when a first clear leaves both quests cleared, even without an answer from the
  // server. The rewards need a first clear and an answer, but not a finished group: with
  // secondClears 0 the map stays closed and both rewards are still listed.
  const struct {
    bool isFirstClear;
    int secondClears;  // -1: no record
    bool answered;
    bool initialMap;
    int rewards;
  } cases[] = {{true, 1, true, true, 2},
               {true, 0, true, false, 2},
               {true, -1, true, false, 2},
               {false, 1, true, false, 0},
               {true, 1, false, true, 0}};
  for (const auto& [isFirstClear, secondClears, answered, initialMap, rewards] : cases) {
    Tables tables;
    tables.Cleared(21, 1);
    if (secondClears >= 0) tables.Cleared(22, secondClears);
    SceneQuestArgs hub = Hub(isFirstClear);
    // A null end stands for a quest end that the server did not answer.
    const auto end = answered ? Share(DataManagerQuest::QuestEndData{.MovePresentBox = true}) : nullptr;
    CompleteQuestHubArgs(hub, tables.statics, tables.progress, end);
    EXPECT_EQ(hub.initialMap, initialMap) << isFirstClear << secondClears << answered;
    EXPECT_EQ(std::ssize(hub.justBeforeBattle->specialInfoItemList), rewards) << isFirstClear << secondClears;
    // The answer's MovePresentBox is true whenever there is one, yet the flag must stay false when
    // no rewards are listed, as in the fourth case.
    EXPECT_EQ(hub.justBeforeBattle->specialInfoItemMovePresentBox, rewards > 0);
  }
}

class StoryOnlyQuestTest : public DataTest {
 protected:
  std::vector<Step> Run(StoryOnlyQuest& quest) {
    // Noted before the routine starts, so the first step is in the list even if starting it
    // already moves the quest on.
    std::vector<Step> steps{quest.CurrentStep()};
    RoutineHost host;
    const RoutineHandle report = host.Start(quest.Report());
    // The limit keeps a routine that never ends from hanging the test; the steps seen so far are
    // then returned.
    for (int frame = 0; frame < 100; ++frame) {
      // Looked at before the check for the routine's end, or the step that it finishes on, such as
      // DONE, would be missing.
      if (steps.back() != quest.CurrentStep()) steps.push_back(quest.CurrentStep());
      if (!report) break;
      RunFrames();
    }
    return steps;
  }
};

TEST_F(StoryOnlyQuestTest, TheEndCarriesTheStartsHashAndWaitsForIt) {
  // The number only has to be recognisable: it comes from the start's answer and must turn up as
  // hash_id in the end request.
  server.Answer<QuestStartCmd>({.hash_id = 4242});
  server.Answer<QuestEndCmd>({.item_presentbox = 1});
  const auto hub = MakeShared<SceneQuestArgs>(Hub(false));
  StoryOnlyQuest quest(21, hub);
  EXPECT_THAT(Run(quest), ElementsAre(Step::SEND_START, Step::SEND_END, Step::COMPLETE, Step::DONE));
  // Exactly one end request may be sent, and the next line reads it.
  ASSERT_EQ(server.Requests<QuestEndCmd>().size(), 1U);
  const auto end = server.Requests<QuestEndCmd>().at(0);
  EXPECT_EQ(std::tuple(end.quest_id, end.end_type, end.eval, end.hash_id), std::tuple(21, 1, 7, 4242));
  EXPECT_EQ(server.Requests<QuestStartCmd>().at(0).deck_id, 1);
  // The item_presentbox of 1 in the answer arrives as MovePresentBox in the answer that the data
  // manager holds.
  EXPECT_TRUE(DataManager::DmQuest().LastQuestEndResponse->MovePresentBox);
}

// After a failed end, the answer held is an earlier quest's, which must not be taken for this one's.
TEST_F(StoryOnlyQuestTest, AnEarlierQuestsEndIsNotTakenForThisOnes) {
  // This true is the value that must not reach the hub's flag, which is expected to be false at
  // the end.
  DataManager::DmQuest().LastQuestEndResponse = Share(DataManagerQuest::QuestEndData{.MovePresentBox = true});
  root.DisableServerRequestByTutorial = true;  // Nothing is sent, so nothing is answered.
  const auto hub = MakeShared<SceneQuestArgs>(Hub(true));
  hub->justBeforeBattle->specialInfoItemList = {};
  StoryOnlyQuest quest(21, hub);
  Run(quest);
  EXPECT_FALSE(hub->justBeforeBattle->specialInfoItemMovePresentBox);
}

}  // namespace
