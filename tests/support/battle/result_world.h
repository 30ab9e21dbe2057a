// ResultWorld: the result scene against the real sandbox, entered as the veteran with the records that a quest's battle
// leaves, and played by taps: the boards, the windows over them and the way out.
#pragma once

#include <gmock/gmock.h>

#include "battle/result/scene_battle_result.h"
#include "battle/rules/result/scene_battle_result_args.h"
#include "battle/rules/snapshot/restart_args.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "core/upcall.h"
#include "data/deck/data_manager_deck.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/battle/selector_start.h"
#include "tests/support/data/sample_world.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/quest/quest_skip_windows_ctrl.h"

namespace battle {

constexpr int kQuest = 10010101;
constexpr int kDeck = 1;
constexpr int kMissions = 3;

class ResultWorld : public SampleWorld {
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
    for (const SceneName other : {SceneName::SceneQuest, SceneName::SceneScenario, SceneName::SceneHome,
                                  SceneName::SceneBattle, SceneName::SceneTraining}) {
      SceneTable::Current().Add<BaseScene>(other);
    }
    // The battle that reports its end, and that a refusal of the report enters anew.
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneBattle));
  }

  static int Coins() { return DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num; }

  // The battle's record of a quest just won: started, stood before the end, every mission achieved.
  Shared<SceneBattleResultArgs> Play(int quest = kQuest) {
    DataManagerQuest& quests = DataManager::DmQuest();
    quests.RequestActionNormalBattleStart(quest, kDeck, {}, false);
    EXPECT_TRUE(Answered());
    const Shared<SceneBattleArgs> start = StartRecordOf(quest, kDeck);
    auto args = MakeShared<SceneBattleResultArgs>();
    args->battleArgs = *start;
    args->deck = DeckInfo(kDeck, Shared<HelperPackData>(), 0);
    args->quest = QuestInfo(quest, start->waveEnemiesIdList, start->dropItemList);
    args->quest.staticOneData = quests.GetQuestOnePackData(quest);
    args->quest.battleMissionPack = quests.GetBattleMissionPack(quest);
    args->RecordStanding();
    args->battleMissionStatus.assign(kMissions, true);
    args->tryCount = 1;
    args->clearTurn = 4;
    drops = start->dropItemList;
    return args;
  }

  // The battle's report as it closes; an answered one deletes the snapshot, as the battle does.
  void End(int quest = kQuest) {
    DataManager::DmQuest().RequestActionBattleEnd(quest, DataManagerQuest::BattleEndStatus::CLEAR,
                                                  std::vector<bool>(kMissions, true), 4, {});
    // An error's window is answered with its one button, as the player would, and the change of scene that it asks
    // for has ended.
    EXPECT_TRUE(RunUntil([this] {
      if (shell.window) shell.Press(0);
      return !DataManager::IsServerRequesting() && !SceneManager::Instance()->IsSceneChange();
    }));
    if (DataManager::DmQuest().LastQuestEndResponse) DeleteRestart();
  }

  void Show(const Shared<SceneBattleResultArgs>& args) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneBattleResult, args);
    ASSERT_TRUE(RunUntil([] {
      return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattleResult &&
             !SceneManager::Instance()->IsSceneChange();
    }));
    RunFrames(5);
  }

  // The record of a result that is no quest's: the party as it stands, one try.
  static Shared<SceneBattleResultArgs> Unplayed() {
    auto args = MakeShared<SceneBattleResultArgs>();
    args->deck = DeckInfo(kDeck, Shared<HelperPackData>(), 0);
    args->RecordStanding();
    args->tryCount = 1;
    return args;
  }
  // A training battle's: the best score before it and the score it made.
  static Shared<SceneBattleResultArgs> Training(int best, int score) {
    const Shared<SceneBattleResultArgs> args = Unplayed();
    args->battleArgs.trainingTurn = 1;
    args->battleArgs.trainingScore = best;
    args->trainingScore = score;
    return args;
  }

  // One of the boards: "BoardAll" of a quest, "BoardAll_PvP", "BoardAll_Training".
  static Node& Board(std::string_view name) {
    const Ref<Node> board =
        SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant(EnginePath(name));
    if (!board) throw Error(fmt::format("no board {}", name));
    return *board;
  }
  static Node& Board() { return Board("BoardAll"); }
  int ShownDrops() {
    int shown = 0;
    for (const Ref<Node>& slot :
         Board().At("Page02/ItemInfo/ScrollView/Viewport/Content/ItemIconAll"_path).Children()) {
      shown += slot->IsActive() ? 1 : 0;
    }
    return shown;
  }
  std::string Text(std::string_view path) { return Board().At<ui::Label>(EnginePath(path)).Text(); }
  const result::ResultState& State() {
    return static_cast<const SceneBattleResult&>(*SceneManager::Instance()->CurrentScene()).State();
  }

  // A finger on the middle of the node, as the player's.
  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(3);
  }
  Node& Touch() {
    return *SceneManager::Instance()
                ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
                .FindDescendant("TouchCollision"_path);
  }
  // Beside the boards, where only the touch area is.
  void TapBeside() {
    const Vec2 point{200, 300};
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(3);
  }
  // One tap of a player who goes on: the rank-up window's button, the rewards' window's button, or beside the boards.
  void GoOn() {
    if (State().rankup == 3) {
      Tap(SceneManager::Instance()
              ->GetBaseCanvas(SceneManager::CanvasType::SYSTEM)
              .FindDescendant("Window_PlayerRankUp"_path)
              ->At("Base/Window/ButtonC"_path));
    } else if (CguiOpenWindowCtrl& items = CanvasManager::HdlGetItemWindowCtrl().Window(); !items.IsIdle()) {
      if (items.FinishedOpen()) Tap(items.GetNode().At("Base/Window/ButtonC"_path));
    } else {
      TapBeside();
    }
  }
  // Taps through page 1 and the drops until the rematch is offered, and presses it.
  void PressRematch() {
    ASSERT_TRUE(RunUntil([this] {
      const Ref<Node> button =
          SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant("Btn_Again"_path);
      if (State().page == 2 && button && button->IsActiveInHierarchy()) return true;
      GoOn();
      return false;
    }));
    RunFrames(30);
    Tap(*SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant("Btn_Again"_path));
  }
  // Until the scene has gone on to the next one, tapped on as a player would, the error windows answered with their
  // one button.
  SceneName Left() {
    EXPECT_TRUE(RunUntil([this] {
      if (shell.window) shell.Press(0);
      const bool here = SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattleResult;
      if (here && !SceneManager::Instance()->IsSceneChange() && State().page < 3) GoOn();
      return !here;
    }));
    return SceneManager::Instance()->CurrentSceneName();
  }

  std::vector<Protocol::DrewItem> drops;
};

}  // namespace battle
