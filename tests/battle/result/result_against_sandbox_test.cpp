// The result scene against the real sandbox, after a quest's battle started and ended as the battle does it: a clear
// shows the drops and coins that the end answer granted and the missions achieved; an end report that the server
// refused shows none of them, since nothing was granted.
#include <gmock/gmock.h>

#include "battle/result/scene_battle_result.h"
#include "battle/rules/result/scene_battle_result_args.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/ui/label.h"
#include "tests/support/battle/selector_start.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"

namespace battle {
namespace {

constexpr int kQuest = 10010101;
constexpr int kDeck = 1;
constexpr int kMissions = 3;

class ResultAgainstSandbox : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter("veteran"));
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    RunFrames();
    DataManager::DmUserInfo().RequestGetUserOption();
    ASSERT_TRUE(Answered());
    SceneTable::Current().Add<SceneBattleResult, SceneBattleResultArgs>(SceneName::SceneBattleResult);
    for (const SceneName other : {SceneName::SceneQuest, SceneName::SceneScenario, SceneName::SceneHome}) {
      SceneTable::Current().Add<BaseScene>(other);
    }
  }

  static int Coins() { return DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num; }

  // The battle's record of a quest just won: started, stood before the end, every mission achieved.
  Shared<SceneBattleResultArgs> Play() {
    DataManagerQuest& quests = DataManager::DmQuest();
    quests.RequestActionNormalBattleStart(kQuest, kDeck, {}, false);
    EXPECT_TRUE(Answered());
    const Shared<SceneBattleArgs> start = StartRecordOf(kQuest, kDeck);
    auto args = MakeShared<SceneBattleResultArgs>();
    args->battleArgs = *start;
    args->deck = DeckInfo(kDeck, Shared<HelperPackData>(), 0);
    args->quest = QuestInfo(kQuest, start->waveEnemiesIdList, start->dropItemList);
    args->quest.staticOneData = quests.GetQuestOnePackData(kQuest);
    args->quest.battleMissionPack = quests.GetBattleMissionPack(kQuest);
    args->RecordStanding();
    args->battleMissionStatus.assign(kMissions, true);
    args->tryCount = 1;
    args->clearTurn = 4;
    drops = start->dropItemList;
    return args;
  }

  void End() {
    DataManager::DmQuest().RequestActionBattleEnd(kQuest, DataManagerQuest::BattleEndStatus::CLEAR,
                                                  std::vector<bool>(kMissions, true), 4, {});
    // An error's window is answered with its one button, as the player would.
    EXPECT_TRUE(RunUntil([this] {
      if (shell.window) shell.Press(0);
      return !DataManager::IsServerRequesting();
    }));
  }

  void Show(const Shared<SceneBattleResultArgs>& args) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneBattleResult, args);
    ASSERT_TRUE(RunUntil([] {
      return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattleResult &&
             !SceneManager::Instance()->IsSceneChange();
    }));
    RunFrames(5);
  }

  Node& Board() {
    const Ref<Node> board =
        SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant("BoardAll");
    if (!board) throw Error("no result board");
    return *board;
  }
  int ShownDrops() {
    int shown = 0;
    for (const Ref<Node>& slot : Board().At("Page02/ItemInfo/ScrollView/Viewport/Content/ItemIconAll").Children()) {
      shown += slot->IsActive() ? 1 : 0;
    }
    return shown;
  }
  std::string Text(std::string_view path) { return Board().At<ui::Label>(path).Text(); }
  const result::ResultState& State() {
    return static_cast<const SceneBattleResult&>(*SceneManager::Instance()->CurrentScene()).State();
  }

  std::vector<Protocol::DrewItem> drops;
};

TEST_F(ResultAgainstSandbox, AClearShowsWhatTheEndGranted) {
  const int before = Coins();
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse);
  const int earned = Coins() - before;
  ASSERT_GT(earned, 0);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(ShownDrops(), std::min<int>(Count(drops), 16));
  EXPECT_EQ(State().gold, args->quest.staticOneData->questOne->goldNum);
  EXPECT_EQ(State().goldAfter, Coins());
  EXPECT_EQ(Text("Page02/GoldInfo/Num_Gold"), std::to_string(State().gold));
  EXPECT_THAT(State().missionNew, testing::Each(true));
}

// Without this battle's end answer (here a REFRESH refused it) nothing was granted, so the board shows no drops,
// no coins and no new stamps.
TEST_F(ResultAgainstSandbox, ARefusedEndShowsNothingAsWon) {
  const int before = Coins();
  const Shared<SceneBattleResultArgs> args = Play();
  ASSERT_FALSE(drops.empty());
  sandbox->Fault("QuestEnd error REFRESH");
  End();
  ASSERT_FALSE(DataManager::DmQuest().LastQuestEndResponse);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(ShownDrops(), 0);
  EXPECT_EQ(State().gold, 0);
  EXPECT_EQ(State().goldBefore, before);
  EXPECT_EQ(Text("Page02/GoldInfo/Num_Gold"), "0");
  EXPECT_THAT(State().missionNew, testing::Each(false));
}

}  // namespace
}  // namespace battle
