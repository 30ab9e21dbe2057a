#include "story/scene/scene_scenario.h"

#include <gmock/gmock.h>

#include "data/deck/data_manager_deck.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"
#include "net/protocol/gacha.h"
#include "tests/story/player/story_host.h"
#include "ui/shell/canvas_manager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using TutorialUtil::Sequence;

constexpr int kStoryOnlyQuest = 31;
constexpr int kBattleQuest = 32;
constexpr const char* kToBattleCue = "prd_se_scenario_to_battle";
constexpr int kBeforeQuest = TellsStory::kBeforeQuest;
constexpr int kAfterQuest = TellsStory::kAfterQuest;

SceneScenarioArgs Story(int questId, int storyType, SceneName next) {
  SceneScenarioArgs args;
  args.questId = questId;
  args.storyType = storyType;
  args.nextSceneName = next;
  return args;
}

// A story that shows its background and ends.
constexpr const char* kShortStory = "Test/Short";
constexpr const char* kShort = R"({"rowDatas": [{"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]}]})";

// The story scene as the scene manager plays it, on the real story player: enabled with a record, waited for, then
// updated frame by frame.
class SceneScenarioTest : public StoryHost {
 protected:
  SceneScenarioTest() {
    Node::Create("Shell").Add<CanvasManager>();
    CanvasManager::Initialize();
    Publish(kShortStory, kShort);
    assets.Start(clock);
    auto& quests = DataManager::DmQuest().QuestStaticData->oneDataMap;
    quests[kStoryOnlyQuest] = MakeShared<QuestStaticQuestOne>(
        ORVFW::Mst::MstQuestQuestoneData{.questOneId = kStoryOnlyQuest, .questGroupId = 9, .storyOnly = 1});
    quests[kBattleQuest] = MakeShared<QuestStaticQuestOne>(
        ORVFW::Mst::MstQuestQuestoneData{.questOneId = kBattleQuest, .questGroupId = 9});
    audio::Mixer::Current().cuePlayed.Add(Unowned([this](const std::string& cue) { cues.push_back(cue); }));
    server.AlwaysAnswer<QuestStartCmd>({.hash_id = 77});
    server.AlwaysAnswer<QuestEndCmd>({});
    server.AlwaysAnswer<PlayerInfoChangeCmd>({.result_name = 1, .result_comment = 1});
  }

  // Plays a visit of the story until it asks for a scene, or for at most a few seconds.
  // `eachFrame` plays the player's part, such as answering a window.
  SceneName Visit(SceneScenarioArgs args, const std::function<void()>& eachFrame = [] {}) {
    args.scenarioName = kShortStory;
    SceneScenario scene;
    scene.OnEnableScene(Share(std::move(args)));
    EXPECT_TRUE(RunUntil([&] { return scene.OnEnableSceneWait(); }));
    for (int frame = 0; frame < 180; ++frame) {
      scene.Update();
      if (SceneManager::Instance()->RequestNextScene() != SceneName::None) break;
      eachFrame();
      RunFrames();
    }
    const SceneName asked = SceneManager::Instance()->RequestNextScene();
    // The scene manager polls on until the change begins: a scene that has asked must not do anything again.
    for (int frame = 0; frame < 5; ++frame) scene.Update();
    scene.OnDisableScene();
    return asked;
  }

  static SceneScenarioArgs ToHub(int questId, int storyType) {
    SceneScenarioArgs args = Story(questId, storyType, SceneName::SceneQuest);
    auto hub = MakeShared<SceneQuestArgs>();
    hub->justBeforeBattle = Share(SceneQuestArgs::JustBeforeBattle{.playQuestId = questId});
    args.nextSceneArgs = hub;
    return args;
  }

  std::vector<std::string> cues;
};

TEST_F(SceneScenarioTest, ABeforeStoryOfAnOrdinaryQuestBoundForTheHubChangesAtOnceWithNoRequest) {
  EXPECT_EQ(Visit(ToHub(kBattleQuest, kBeforeQuest)), SceneName::SceneQuest);
  EXPECT_THAT(server.Endpoints(), IsEmpty());
  EXPECT_THAT(cues, Not(Contains(kToBattleCue)));
}

TEST_F(SceneScenarioTest, AnAfterStoryNeverReportsAStoryOnlyQuest) {
  EXPECT_EQ(Visit(ToHub(kStoryOnlyQuest, kAfterQuest)), SceneName::SceneQuest);
  EXPECT_THAT(server.Endpoints(), IsEmpty());
}

TEST_F(SceneScenarioTest, ABeforeStoryOfAStoryOnlyQuestReportsItsStartAndEndBeforeTheHub) {
  EXPECT_EQ(Visit(ToHub(kStoryOnlyQuest, kBeforeQuest)), SceneName::SceneQuest);
  ASSERT_EQ(server.Requests<QuestStartCmd>().size(), 1U);
  ASSERT_EQ(server.Requests<QuestEndCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<QuestEndCmd>().at(0).hash_id, 77);
}

// The shared handling answers a failed report; the scene goes on once the gate is free, and the end is applied once.
TEST_F(SceneScenarioTest, AStoryOnlyQuestWhoseEndFailsGoesOnToTheHubOnceTheRetryIsAnswered) {
  server.Script<QuestEndCmd>({.status = 500});
  server.Answer<QuestEndCmd>({.item_presentbox = 1});
  int windows = 0;
  const SceneName next = Visit(ToHub(kStoryOnlyQuest, kBeforeQuest), [&] {
    if (!shell.window) return;
    ++windows;
    shell.Press(1);
  });
  EXPECT_EQ(next, SceneName::SceneQuest);
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(server.Requests<QuestStartCmd>().size(), 1U);
  const auto ends = server.Requests<QuestEndCmd>();
  ASSERT_EQ(ends.size(), 2U);
  EXPECT_EQ(ends[1]._tm_, ends[0]._tm_) << "the retry is the same request";
  ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse) << "the hub waits for the end's answer";
  EXPECT_TRUE(DataManager::DmQuest().LastQuestEndResponse->MovePresentBox);
}

TEST_F(SceneScenarioTest, AStoryOnlyQuestWhoseStartFailsAndIsNotRetriedStartsTheGameAgain) {
  server.Script<QuestStartCmd>({.status = 500});
  const SceneName next = Visit(ToHub(kStoryOnlyQuest, kBeforeQuest), [&] {
    if (shell.window) shell.Press(0);
  });
  EXPECT_NE(next, SceneName::SceneQuest);
  EXPECT_EQ(shell.requested, SceneName::SceneDataInitialize);
  EXPECT_THAT(server.Requests<QuestEndCmd>(), IsEmpty());
}

TEST_F(SceneScenarioTest, AStoryBoundForTheBattlePlaysItsCueOnce) {
  EXPECT_EQ(Visit(Story(kBattleQuest, kBeforeQuest, SceneName::SceneBattle)), SceneName::SceneBattle);
  EXPECT_THAT(cues, ElementsAre(kToBattleCue));
}

TEST_F(SceneScenarioTest, ATutorialStoryHandsOverToTheTutorialWhateverItsNextSceneSays) {
  SceneScenarioArgs args = ToHub(kStoryOnlyQuest, kBeforeQuest);
  args.tutorialSequence = Sequence::SCENARIO_00;
  DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = 1}});
  // The tutorial's next step is its first battle.
  EXPECT_EQ(Visit(args), SceneName::SceneBattle);
  EXPECT_THAT(server.Requests<QuestStartCmd>(), IsEmpty());
  ASSERT_TRUE(Answered());
  EXPECT_THAT(Select(server.Requests<PlayerInfoChangeCmd>(), [](const auto& r) { return r.playerInfo.tutorial_step; }),
              ElementsAre(ToInt(Sequence::BATTLE_00)));
  EXPECT_THAT(cues, Not(Contains(kToBattleCue)));
}

// The scene manager keeps the scene for its next visit; the story that it played must not stay behind it.
TEST_F(SceneScenarioTest, LeavingTheSceneTakesItsStoryPlayerAway) {
  SceneScenarioArgs args = ToHub(kBattleQuest, kBeforeQuest);
  args.scenarioName = kShortStory;
  SceneScenario scene;
  scene.OnEnableScene(Share(std::move(args)));
  ASSERT_TRUE(RunUntil([&] { return scene.OnEnableSceneWait(); }));
  std::vector<Ref<ScenarioScene>> players;
  for (const Ref<Node>& root : World::Current().Roots()) {
    for (const Ref<ScenarioScene>& player : root->GetAllInChildren<ScenarioScene>(Search::kAll)) {
      players.push_back(player);
    }
  }
  ASSERT_EQ(players.size(), 1U);
  server.AlwaysAnswer<GachaCmd>();  // The menu bar that comes back asks for them.
  scene.OnDisableScene();
  RunFrames();
  EXPECT_FALSE(players[0]) << "the player, its stage and its interface are gone with the visit";
}

// A REFRESH enters the current scene again bare. During the tutorial the story that was playing is unknown, so the
// stored step opens as at a start.
SceneName EnterBare(Sequence stored) {
  DataManager::DmUserInfo().tutorialSequence = stored;
  SceneScenario scene;
  scene.OnEnableScene(nullptr);
  EXPECT_TRUE(scene.OnEnableSceneWait());
  scene.Update();
  const SceneName asked = SceneManager::Instance()->RequestNextScene();
  scene.OnDisableScene();
  return asked;
}

TEST_F(SceneScenarioTest, ASceneEnteredBareAfterARefusedSaveOfThePrologueOpensTheNameEntryAgain) {
  EXPECT_EQ(EnterBare(Sequence::FIRST), SceneName::SceneTutorialFirst);
}

TEST_F(SceneScenarioTest, ASceneEnteredBareAfterTheSaveOfThePrologueOpensThePrologueAgain) {
  EXPECT_EQ(EnterBare(Sequence::SCENARIO_00), SceneName::SceneScenario);
  EXPECT_THAT(server.Requests<QuestStartCmd>(), IsEmpty());
}

}  // namespace
