// The ends of a quest's battle against the real sandbox, started as the battle selector starts one: a clear, continues
// with enough stones, one stone short and refused, a loss and a retirement, each charged and granted exactly once,
// also when the end report's answer is lost or never comes, and when the game stops during the clear; and the
// first-play tutorial's battles, which charge, store and report nothing.
#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/command/battle_input.h"
#include "battle/flow/endings/continue_offer.h"
#include "battle/flow/endings/endings.h"
#include "battle/flow/endings/opening_steps.h"
#include "battle/flow/endings/pause_overlays.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/hud/battle_hud.h"
#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/touch/touch_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/data_manager_training.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_steps.h"
#include "data/user/tutorial_util.h"
#include "engine/base/random.h"
#include "engine/base/routine_host.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "render/camera/distortion_effects.h"
#include "render/camera/field_camera_scaler.h"
#include "render/camera/multiple_gaussian_bloom.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/support/battle/dojo_start.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/selector_start.h"
#include "tests/support/data/sample_world.h"
#include "tests/support/net/scripted_server.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace battle {
namespace {

using ItemDef::ITEM_ID_STONE_UNION;
using ItemDef::ITEM_ID_T_COIN;

constexpr int kFirstQuest = 10010101;
constexpr int kDeck = 1;
constexpr int kContinuePrice = 3;

class EndingsAgainstSandbox : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter(player));
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    RunFrames();
    // The scene that the battle's parts below stand in, which a refusal enters anew.
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneBattle));
    // As the start-up after the title has them.
    DataManager::DmUserInfo().RequestGetUserOption();
    ASSERT_TRUE(Answered());
    ASSERT_THAT(setup.CreateScene(), testing::IsEmpty());
    parts.emplace(state, setup);
    RoutineHost loads;
    const RoutineHandle parameters = loads.Start(setup.LoadParameters());
    ASSERT_TRUE(RunUntil([&] { return !parameters && setup.SceneEffectsLoaded() && offer().OnCreateSceneWait(); }));
  }

  // The scene's parts that the ends play on, made once the canvases are there.
  struct Parts {
    Parts(BattleSceneState& state, BattleSetup& setup)
        : camera(state),
          upkeep(state, camera),
          models(state, setup, upkeep),
          input(state),
          deck(state),
          popUps(state, deck, camera),
          hud(state, setup, camera),
          opening(state, camera, models, upkeep, hud, popUps),
          pauses(state, hud, input, upkeep),
          offer(state, upkeep),
          endings(state, setup.battleRestartArgs, {camera, hud, upkeep, popUps, offer, stage}) {}

    BattleCamera camera;
    FieldUpkeep upkeep;
    FighterModels models;
    BattleInput input;
    CommandDeck deck;
    PopUps popUps;
    BattleHud hud;
    Ref<StagePresetCtrl> stage;
    OpeningSteps opening;
    PauseOverlays pauses;
    ContinueOffer offer;
    Endings endings;
    // The offer's and the endings' share of the scene's frame, which steps their routines before the step; and the
    // scene's walk of the leave, which runs the offer's and the endings' conclusions. Last, so that they end those
    // first.
    ScenePartList offerFrame{&offer, &endings};
    ScenePartList leave{&offer, &endings};
  };
  ContinueOffer& offer() { return parts->offer; }
  Endings& endings() { return parts->endings; }

  static int Owned(int id) { return DataManager::DmItem().GetUserItemData(id).num; }
  // As the server last told it; the sandbox's clock stands still in a test.
  static int Stamina() { return DataManager::DmUserInfo().staminaInfo->baseNum; }

  // What the battle selector does once the server has accepted the start: the start record, stored as the snapshot.
  Shared<SceneBattleArgs> StartQuest(int questId = kFirstQuest) {
    DataManagerQuest& quests = DataManager::DmQuest();
    quests.RequestActionNormalBattleStart(questId, kDeck, {}, false);
    EXPECT_TRUE(Answered());
    Shared<SceneBattleArgs> args = StartRecordOf(questId, kDeck);
    drops = args->dropItemList;
    return args;
  }

  // The scene's enable: a new battle from the record, or from the stored snapshot without one.
  Battle& Enable(const Shared<SceneArgs>& args) {
    state.battle = std::make_unique<Battle>(random, state.view);
    state.machine = {};
    state.requestNextScene = SceneName::None;
    state.continueStep = 0;
    setup.ChooseArgs(args);
    setup.Build(state.b());
    EXPECT_TRUE(RunUntil([this] { return setup.Loaded(); }));
    if (!args) EXPECT_TRUE(RestoreRestart(state.b(), setup.battleRestartArgs));
    state.resultArgs = MakeShared<SceneBattleResultArgs>();
    state.resultArgs->battleArgs = *setup.battleArgs;
    state.resultArgs->quest = setup.quest;
    state.resultArgs->debug = setup.debug;
    state.resultArgs->restart = setup.restart;
    parts->hud.OnEnableScene();
    parts->popUps.OnEnableScene();
    parts->opening.OnEnableScene();
    parts->pauses.OnEnableScene();
    endings().OnEnableScene();
    offer().OnEnableScene();
    return state.b();
  }

  // One frame of the scene as far as these parts go: the overlays and the continue offer, the step timer, the step,
  // the step's bookkeeping.
  void Frame() {
    frameHeld = !parts->pauses.Update();
    if (!frameHeld) {
      parts->offerFrame.Update();
      const StepState before = state.machine;
      state.machine.timer -= TimeManager::DeltaTime();
      for (StepOwner* owner : std::initializer_list<StepOwner*>{&endings(), &parts->opening}) {
        if (Contains(owner->OwnedSteps(), state.machine.step)) owner->RunStep(state.machine.step);
      }
      FinishStepFrame(before, state.machine);
    }
    RunFrames(1);
  }
  // Runs the end step until it asks for the next scene.
  void End(STEP end) {
    state.machine.Enter(end);
    for (int frame = 0; frame < 600 && state.requestNextScene == SceneName::None; ++frame) Frame();
    ASSERT_NE(state.requestNextScene, SceneName::None);
  }
  // The scene's closing, with the report answered once and the retry question, when one comes, answered yes.
  void Close() {
    parts->leave.OnDisableScene();
    state.battle.reset();
    ASSERT_TRUE(RunUntil([this] {
      if (shell.window) shell.Press(1);
      return parts->leave.OnDisableSceneWait();
    }));
  }
  void DownWholeParty() {
    for (Friends* member : state.b().player) member->nowHp = member->newHp = member->escapeHp - 1;
  }
  // The offer's window, once it has opened.
  const ContinueGUI& Offered() {
    state.continueStep = kContinueOffered;
    EXPECT_TRUE(RunUntil([this] {
      Frame();
      return offer().IsWindowShown() && !offer().Gui()->anim->ExIsPlaying();
    }));
    return *offer().Gui();
  }

  // The sandbox's account that the test plays.
  std::string player = "starter";
  SeededRandom random{11};
  BattleSceneState state;
  BattleSetup setup;
  std::optional<Parts> parts;
  // The overlays ended the last frame before its step.
  bool frameHeld = false;
  std::vector<DrewItem> drops;
};

int Coins(const std::vector<DrewItem>& drops) {
  int coins = 0;
  for (const DrewItem& drop : drops) coins += drop.item_id == ITEM_ID_T_COIN ? drop.item_num : 0;
  return coins;
}

TEST_F(EndingsAgainstSandbox, AClearIsReportedOnceAndGrantsOnceThenTheSnapshotGoes) {
  const int coins = Owned(ITEM_ID_T_COIN);
  const int stamina = Stamina();
  Battle& b = Enable(StartQuest());
  EXPECT_LT(Stamina(), stamina);
  // The field's camera, whose last view the result shows, with the battle's effects.
  parts->camera.Setup(Node::Create("Field Camera").Add<gfx::Camera>());
  ASSERT_EQ(BattleDriver(b).PlayOut(60), BattleEnd::kWon);
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  EXPECT_EQ(state.requestNextScene, SceneName::SceneBattleResult);
  EXPECT_EQ(state.resultArgs->battleEndStatus, EndStatus::CLEAR);
  ASSERT_EQ(state.resultArgs->battleMissionStatus.size(), 3U);
  // The result field and the battle's last view go with the record, which alone owns them.
  ASSERT_TRUE(state.resultArgs->resultField);
  const Ref<Node> resultCamera = state.resultArgs->resultField->Find("Result Camera"_path);
  ASSERT_TRUE(resultCamera);
  EXPECT_TRUE(resultCamera->Get<FieldCameraScaler>()) << "fits the designed frame to the screen";
  ASSERT_TRUE(state.resultArgs->resultRT);
  EXPECT_EQ(state.resultArgs->resultRT->Size(), (Vec2Int{1654, 764}));
  // The last view is drawn for the result, here where no frame of the screen is.
  const gfx::Picture last = state.resultArgs->resultRT->ReadPixels();
  EXPECT_TRUE(std::ranges::any_of(last.bytes, [](std::uint8_t byte) { return byte != 0; })) << "an empty last view";
  // Blurred whole as the result's camera flew in, and drawn without the bloom.
  const Node& fieldCamera = parts->camera.camera->GetNode();
  ASSERT_TRUE(fieldCamera.Get<Blur>());
  EXPECT_TRUE(fieldCamera.Get<Blur>()->IsEnabled());
  EXPECT_FLOAT_EQ(fieldCamera.Get<Blur>()->amount, 1);
  EXPECT_FALSE(fieldCamera.Get<MultipleGaussianBloom>()->IsEnabled());
  const Ref<Node> field = state.resultArgs->resultField;
  // The end is in the snapshot until the report has been answered.
  ASSERT_TRUE(GetRestart());
  EXPECT_EQ(GetRestart()->battleEndStatus, EndStatus::CLEAR);
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  // 200 + 60 gold for the first quest, and its drops.
  EXPECT_EQ(Owned(ITEM_ID_T_COIN) - coins, 260 + Coins(drops));
  ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse);
  EXPECT_EQ(DataManager::DmQuest().LastQuestEndResponse->QuestResult, 1);
  // A record that no scene takes takes the field with it.
  state.resultArgs = MakeShared<SceneBattleResultArgs>();
  RunFrames(1);
  EXPECT_FALSE(field);
}

TEST_F(EndingsAgainstSandbox, AClearWhoseAnswerIsLostOrLateIsSentAgainAndGrantsOnce) {
  for (const char* kind : {"drop", "timeout"}) {
    SCOPED_TRACE(kind);
    const int coins = Owned(ITEM_ID_T_COIN);
    Battle& b = Enable(StartQuest());
    ASSERT_EQ(BattleDriver(b).PlayOut(60), BattleEnd::kWon);
    ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
    const std::chrono::milliseconds patience = platform::Http::Current().patience;
    platform::Http::Current().patience = std::chrono::milliseconds(500);
    sandbox->Fault(std::string("QuestEnd ") + kind);
    ASSERT_NO_FATAL_FAILURE(Close());
    platform::Http::Current().patience = patience;
    EXPECT_FALSE(IsRestart());
    EXPECT_EQ(Owned(ITEM_ID_T_COIN) - coins, 260 + Coins(drops));
  }
}

TEST_F(EndingsAgainstSandbox, AFailedReportKeepsTheSnapshotAndTheResumedBattleReportsItsClear) {
  const int coins = Owned(ITEM_ID_T_COIN);
  Battle& b = Enable(StartQuest());
  ASSERT_EQ(BattleDriver(b).PlayOut(60), BattleEnd::kWon);
  const int turns = b.turnCount;
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  // The report never arrives, and the player gives up the retry: the game starts again.
  const std::chrono::milliseconds patience = platform::Http::Current().patience;
  platform::Http::Current().patience = std::chrono::milliseconds(500);
  sandbox->Fault("QuestEnd timeout");
  parts->leave.OnDisableScene();
  state.battle.reset();
  ASSERT_TRUE(RunUntil([this] {
    EXPECT_FALSE(parts->leave.OnDisableSceneWait());
    return shell.window.has_value();
  }));
  shell.Press(0);
  platform::Http::Current().patience = patience;
  // Start-up begins again and drops the closing scene, whose wait never ends: nothing deleted the snapshot.
  EXPECT_EQ(shell.requested, SceneName::SceneDataInitialize);
  EXPECT_FALSE(parts->leave.OnDisableSceneWait());
  EXPECT_EQ(Owned(ITEM_ID_T_COIN), coins);
  ASSERT_TRUE(IsRestart());
  DataManager::Gate().Reset();

  // The title's check finds the battle running; the resumed battle runs its clear again, without a turn.
  const std::int64_t hash = GetRestart()->getHash();
  DataManager::DmQuest().RequestActionBattleRestartCheck(hash);
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(DataManager::DmQuest().LastQuestRestartResponse);
  EXPECT_NE(DataManager::DmQuest().LastQuestRestartResponse->questing, 0);
  Battle& resumed = Enable(nullptr);
  EXPECT_EQ(resumed.turnCount, turns);
  EXPECT_EQ(StepAfterRestart(setup.battleRestartArgs.battleEndStatus), STEP::GameClear);
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  EXPECT_EQ(Owned(ITEM_ID_T_COIN) - coins, 260 + Coins(drops));
}

TEST_F(EndingsAgainstSandbox, AReportThatTheServerRefusesKeepsTheSnapshotForTheReloadedScene) {
  const int coins = Owned(ITEM_ID_T_COIN);
  Battle& b = Enable(StartQuest());
  ASSERT_EQ(BattleDriver(b).PlayOut(60), BattleEnd::kWon);
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  sandbox->Fault("QuestEnd error REFRESH");
  parts->leave.OnDisableScene();
  state.battle.reset();
  // The refusal's window closes and the battle scene is to be entered again; the closing scene's wait then ends.
  ASSERT_TRUE(RunUntil([this] {
    if (shell.window) shell.Press(0);
    return parts->leave.OnDisableSceneWait();
  }));
  EXPECT_EQ(shell.requested, SceneName::SceneBattle);
  EXPECT_EQ(Owned(ITEM_ID_T_COIN), coins);
  ASSERT_TRUE(IsRestart());

  // Entered bare, the scene resumes the stored battle at its clear, which is reported once.
  Enable(nullptr);
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  EXPECT_EQ(Owned(ITEM_ID_T_COIN) - coins, 260 + Coins(drops));
}

TEST_F(EndingsAgainstSandbox, AStopDuringTheClearLeavesTheEndToTheResumedBattle) {
  const int coins = Owned(ITEM_ID_T_COIN);
  Battle& b = Enable(StartQuest());
  ASSERT_EQ(BattleDriver(b).PlayOut(60), BattleEnd::kWon);
  state.machine.Enter(STEP::GameClear);
  for (int frame = 0; frame < 5; ++frame) Frame();
  // The game stops here, before the scene has closed: nothing was reported.
  ASSERT_TRUE(IsRestart());
  EXPECT_EQ(GetRestart()->battleEndStatus, EndStatus::CLEAR);
  EXPECT_EQ(Owned(ITEM_ID_T_COIN), coins);

  DataManager::DmQuest().RequestActionBattleRestartCheck(GetRestart()->getHash());
  ASSERT_TRUE(Answered());
  Enable(nullptr);
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  EXPECT_EQ(Owned(ITEM_ID_T_COIN) - coins, 260 + Coins(drops));
}

TEST_F(EndingsAgainstSandbox, AContinueWithEnoughStonesIsChargedOnceAndRevivesTheParty) {
  Battle& b = Enable(StartQuest());
  DownWholeParty();
  const int stones = Owned(ITEM_ID_STONE_UNION);
  const ContinueGUI& gui = Offered();
  EXPECT_FALSE(gui.notStone->IsActive());
  EXPECT_EQ(gui.numBefore->Text(), AmountText(stones));
  EXPECT_EQ(gui.numAfter->Text(), AmountText(stones - kContinuePrice));
  offer().OnClickContinue(*gui.btnYes);
  EXPECT_EQ(state.continueStep, kContinueAccepted);
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    return state.continueStep == 0;
  }));
  EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones - kContinuePrice);
  EXPECT_EQ(b.continueCount, 1);
  for (const Friends* member : b.player) EXPECT_EQ(member->nowHp, member->maxHp);

  // The second continue's answer is lost: the retry is answered with the same, and the stones go once.
  DownWholeParty();
  sandbox->Fault("QuestEnd drop");
  offer().OnClickContinue(*Offered().btnYes);
  ASSERT_TRUE(RunUntil([&] {
    if (shell.window) shell.Press(1);
    Frame();
    return state.continueStep == 0;
  }));
  EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones - 2 * kContinuePrice);
  EXPECT_EQ(b.continueCount, 2);
}

TEST_F(EndingsAgainstSandbox, OneStoneShortOpensTheShopAndARefusedOfferLoses) {
  Enable(StartQuest());
  DownWholeParty();
  const int stones = Owned(ITEM_ID_STONE_UNION);
  // The player holds one stone too few.
  DataManager::DmItem().InsertUpdateUserMap(ITEM_ID_STONE_UNION, kContinuePrice - 1);
  const ContinueGUI& gui = Offered();
  EXPECT_TRUE(gui.notStone->IsActive());
  EXPECT_TRUE(gui.buyStone->IsActive());
  EXPECT_FALSE(gui.numAfter->GetNode().IsActive());
  EXPECT_EQ(gui.numAfter->Text(), "-1");
  offer().OnClickContinue(*gui.btnYes);
  EXPECT_EQ(state.continueStep, kContinueShop);
  // The shop has closed with the stones bought: the price is shown again and the offer stands.
  DataManager::DmItem().InsertUpdateUserMap(ITEM_ID_STONE_UNION, stones);
  Frame();
  EXPECT_EQ(state.continueStep, kContinueOffered);
  EXPECT_FALSE(gui.notStone->IsActive());

  offer().OnClickContinue(*gui.btnNo);
  EXPECT_EQ(state.continueStep, kContinueRefused);
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    return state.machine.step == STEP::GameLose;
  }));
  EXPECT_EQ(state.continueStep, 0);
  EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones);
  const int stamina = Stamina();
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameLose));
  EXPECT_EQ(state.requestNextScene, SceneName::SceneQuest);
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  // A lost battle gives back its chapter's share of the stamina, once.
  EXPECT_GE(Stamina(), stamina);
  ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse);
  EXPECT_EQ(DataManager::DmQuest().LastQuestEndResponse->QuestResult, 2);
}

TEST_F(EndingsAgainstSandbox, AContinueThatTheServerRefusesRevivesNobodyAndIsOfferedAgain) {
  Battle& b = Enable(StartQuest());
  DownWholeParty();
  const int stones = Owned(ITEM_ID_STONE_UNION);
  sandbox->Fault("QuestEnd error REFRESH");
  offer().OnClickContinue(*Offered().btnYes);
  // Under the refusal's window, which might start the game again, the device keeps no continue to send unasked.
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    return shell.window.has_value();
  }));
  Frame();
  EXPECT_FALSE(platform::Preferences::Current().HasKey("battleContinueSent"));
  // The refusal's window closes, and the scene is to be entered again; meanwhile no request runs.
  ASSERT_TRUE(RunUntil([&] {
    if (shell.window) shell.Press(0);
    Frame();
    return state.continueStep == kContinueOffered;
  }));
  EXPECT_EQ(shell.requested, SceneName::SceneBattle);
  EXPECT_EQ(b.continueCount, 0);
  for (const Friends* member : b.player) EXPECT_LT(member->nowHp, member->escapeHp);
  EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones);
  // The offer stands: its window opens again.
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    return offer().IsWindowShown();
  }));
}

// The reload that the refusal asks for leaves the battle before any frame has closed the window: the leave waits for
// the answer, and the continue that was not taken is not kept for the battle entered anew to send unasked.
TEST_F(EndingsAgainstSandbox, AContinueRefusedAsTheBattleIsLeftIsNotKeptToBeSentAgain) {
  Enable(StartQuest());
  DownWholeParty();
  const int stones = Owned(ITEM_ID_STONE_UNION);
  sandbox->Fault("QuestEnd error REFRESH");
  offer().OnClickContinue(*Offered().btnYes);
  EXPECT_TRUE(platform::Preferences::Current().HasKey("battleContinueSent")) << "kept until its answer";
  parts->leave.OnDisableScene();
  ASSERT_TRUE(RunUntil([this] {
    if (shell.window) shell.Press(0);
    return parts->leave.OnDisableSceneWait();
  }));
  EXPECT_FALSE(platform::Preferences::Current().HasKey("battleContinueSent"));
  EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones);
}

TEST_F(EndingsAgainstSandbox, ARetirementIsReportedOnceAndGivesBackItsShareOfTheStamina) {
  const int stamina = Stamina();
  Battle& b = Enable(StartQuest());
  const int charged = stamina - Stamina();
  ASSERT_GT(charged, 0);
  BattleDriver(b).PlayOut(1);
  ASSERT_NO_FATAL_FAILURE(End(STEP::Retire));
  EXPECT_EQ(state.requestNextScene, SceneName::SceneQuest);
  EXPECT_EQ(state.resultArgs->battleEndStatus, EndStatus::RETIRE);
  const int before = Stamina();
  sandbox->Fault("QuestEnd drop");
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse);
  EXPECT_EQ(DataManager::DmQuest().LastQuestEndResponse->QuestResult, 3);
  EXPECT_GE(Stamina(), before);
  EXPECT_LE(Stamina() - before, charged);
}

TEST_F(EndingsAgainstSandbox, AContinueWhoseAnswerIsLateIsChargedOnce) {
  Battle& b = Enable(StartQuest());
  DownWholeParty();
  const int stones = Owned(ITEM_ID_STONE_UNION);
  const std::chrono::milliseconds patience = platform::Http::Current().patience;
  platform::Http::Current().patience = std::chrono::milliseconds(500);
  sandbox->Fault("QuestEnd timeout");
  offer().OnClickContinue(*Offered().btnYes);
  ASSERT_TRUE(RunUntil([&] {
    if (shell.window) shell.Press(1);
    Frame();
    return state.continueStep == 0;
  }));
  platform::Http::Current().patience = patience;
  EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones - kContinuePrice);
  EXPECT_EQ(b.continueCount, 1);
  for (const Friends* member : b.player) EXPECT_EQ(member->nowHp, member->maxHp);
}

TEST_F(EndingsAgainstSandbox, ATutorialsPartyIsRevivedForFreeAfterItsFriendsLine) {
  Battle& b = Enable(StartQuest());
  state.resultArgs->battleArgs.tutorialSequence = TutorialUtil::Sequence::BATTLE_00;
  DownWholeParty();
  const int stones = Owned(ITEM_ID_STONE_UNION);
  const auto lastEnd = DataManager::DmQuest().LastQuestEndResponse;
  state.continueStep = kContinueOffered;
  Frame();
  EXPECT_EQ(state.continueStep, 2);
  EXPECT_FALSE(offer().IsWindowShown());
  // The line waits for a touch; half a second after it has left, the party stands again.
  ASSERT_TRUE(RunUntil([&] {
    CanvasManager::HdlTutorialMaskCtrl().OnTouchMask();
    Frame();
    return state.continueStep == 0;
  }));
  EXPECT_EQ(b.continueCount, 1);
  for (const Friends* member : b.player) EXPECT_EQ(member->nowHp, member->maxHp);
  EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones);
  EXPECT_EQ(DataManager::DmQuest().LastQuestEndResponse, lastEnd);
}

TEST_F(EndingsAgainstSandbox, AQuestOpensWithItsBannerAndItsFirstWaveThenTheCommands) {
  Battle& b = Enable(StartQuest());
  GUI& gui = parts->hud.guiData();
  state.machine.Enter(STEP::GameStart);
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Prepare);
  EXPECT_TRUE(gui.banners.BattleStartAE->GetNode().IsActive());
  EXPECT_FLOAT_EQ(state.machine.timer, 4);
  // The banner stands for its four seconds, then the party walks in and the first wave starts.
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    if (state.machine.subStep == SUBSTEP::Confirm) gui.banners.BattleStartAE->GetNode().SetActive(false);
    return state.machine.step == STEP::WaveStart;
  }));
  EXPECT_EQ(b.currentWave, 0);
  Frame();
  EXPECT_EQ(b.currentWave, 1);
  EXPECT_EQ(b.waveTurn, 0);
  Frame();
  EXPECT_EQ(state.machine.step, STEP::CommandSelect);
  EXPECT_EQ(parts->camera.cameraBattle, 1);
  EXPECT_TRUE(gui.banners.AnimWave->IsActive());
  EXPECT_EQ(gui.banners.AnimNumWaveC2->GetNode().IsActive(), b.currentWave >= 10);
}

TEST_F(EndingsAgainstSandbox, AClearedWaveLeadsToTheNextOnceTheCameraHasSettledAndTheLastToTheClear) {
  Battle& b = Enable(StartQuest());
  b.currentWave = 1;
  ASSERT_GE(b.numberWave, 2);
  state.machine.Enter(STEP::WaveClear);
  state.cameraRatio = 0;
  Frame();
  Frame();
  EXPECT_EQ(state.reqCamera, CameraType::WaveClear);
  EXPECT_EQ(state.machine.step, STEP::WaveClear);
  state.cameraRatio = 1;
  Frame();
  EXPECT_EQ(state.machine.step, STEP::WaveStart);
  b.currentWave = b.numberWave;
  state.machine.Enter(STEP::WaveClear);
  Frame();
  Frame();
  EXPECT_EQ(state.machine.step, STEP::GameClear);
}

TEST_F(EndingsAgainstSandbox, TheMenuPausesTheBattleAndItsRetireQuestionRetires) {
  Enable(StartQuest());
  state.machine.Enter(STEP::CommandSelect);
  state.menuStep = MenuStep::Open;
  Frame();
  EXPECT_TRUE(frameHeld);
  EXPECT_TRUE(parts->hud.menuPanel()->IsActive());
  // The window's frame shows with its buttons, not only the panel under it.
  EXPECT_TRUE(parts->hud.menuGui().anim->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(parts->hud.menuGui().btnRetire->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(TimeManager::Pause());
  // The timer stands still while the menu is open.
  state.machine.SetTimer(1);
  Frame();
  EXPECT_FLOAT_EQ(state.machine.timer, 1);

  state.retireStep = RetireStep::Asked;
  Frame();
  EXPECT_EQ(state.retireStep, RetireStep::OnScreen);
  CguiOpenWindowCtrl& question = CanvasManager::HdlOpenWindowBasic();
  ASSERT_TRUE(RunUntil([&] { return question.FinishedOpen(); }));
  EXPECT_EQ(question.m_TitleText->Text(), "確定撤退");
  // Yes: the battle retires at once, and the menu closes in the next frame.
  EXPECT_TRUE(parts->input.RetireWindow(1));
  EXPECT_EQ(state.machine.step, STEP::Retire);
  EXPECT_EQ(state.menuStep, MenuStep::Closing);
  Frame();
  EXPECT_EQ(state.menuStep, MenuStep::Closed);
  EXPECT_FALSE(TimeManager::Pause());
}

TEST_F(EndingsAgainstSandbox, ATrainingMissionsBonusWaitsForItsBannerAndADueBonusWithoutMissionsIsDropped) {
  Battle& b = Enable(StartQuest());
  state.machine.Enter(STEP::CommandSelect);
  b.trainingMissionStep = TrainingMissionStep::Due;
  Frame();
  EXPECT_EQ(b.trainingMissionStep, TrainingMissionStep::Idle);
  EXPECT_FALSE(frameHeld);

  b.trainingMissionList = {{.type = TrainingMissionType::OKAWARI, .val = 1}};
  b.addAction = 0;
  b.trainingMissionStep = TrainingMissionStep::Due;
  Frame();
  EXPECT_TRUE(frameHeld);
  EXPECT_TRUE(TimeManager::Pause());
  EXPECT_EQ(b.trainingMissionStep, TrainingMissionStep::Playing);
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    return b.trainingMissionStep == TrainingMissionStep::Idle;
  }));
  EXPECT_FALSE(TimeManager::Pause());
  EXPECT_EQ(b.addAction, addActionUse);
}

// A new player's four tutorial battles, each started with the record and the local deck that the first-play tutorial
// gives it, while the tutorial keeps the requests back: they charge nothing, store no snapshot and report nothing.
class TutorialEndings : public EndingsAgainstSandbox {
 protected:
  TutorialEndings() { player = "new"; }
};

TEST_F(TutorialEndings, ChargeStoreAndReportNothing) {
  using Sequence = TutorialUtil::Sequence;
  for (const Sequence step : {Sequence::BATTLE_00, Sequence::BATTLE_01, Sequence::BATTLE_02, Sequence::BATTLE_03}) {
    SCOPED_TRACE(ToInt(step));
    TutorialUtil::UpdateDataManagerByDirect(step);
    // As the tutorial's save of the step leaves it.
    root.DisableServerRequestByTutorial = TutorialUtil::KeepsRequestsOff(step);
    EXPECT_TRUE(root.DisableServerRequestByTutorial);
    const int stamina = Stamina();
    const int stones = Owned(ITEM_ID_STONE_UNION);
    const SceneRequest request =
        TutorialUtil::SceneOfStep(step, {.selectHelperCharaId = TutorialUtil::SelectHelperCharaId()});
    ASSERT_EQ(request.name, SceneName::SceneBattle);
    const auto* start = dynamic_cast<const SceneBattleArgs*>(request.args.Get());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->hash_id, ToInt(step) == 4 ? 1 : ToInt(step) == 7 ? 2 : ToInt(step) == 13 ? 3 : 4);
    Battle& b = Enable(request.args);
    EXPECT_FALSE(setup.debug);
    EXPECT_FALSE(b.player.empty());
    EXPECT_EQ(setup.helper != nullptr, step == Sequence::BATTLE_02 || step == Sequence::BATTLE_03);
    EXPECT_FALSE(IsRestart());
    // A fallen party is revived without a price, and nothing is sent for it.
    DownWholeParty();
    state.continueStep = kContinueOffered;
    ASSERT_TRUE(RunUntil([&] {
      CanvasManager::HdlTutorialMaskCtrl().OnTouchMask();
      Frame();
      return state.continueStep == 0;
    }));
    EXPECT_EQ(b.continueCount, 1);
    DataManager::DmQuest().LastQuestEndResponse = nullptr;
    // The clear once the guide has shown its last step.
    b.tutorialStep = TutorialStep::NONE;
    ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
    EXPECT_EQ(state.requestNextScene, SceneName::SceneBattleResult);
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_FALSE(IsRestart());
    EXPECT_FALSE(DataManager::DmQuest().LastQuestEndResponse);
    EXPECT_EQ(Stamina(), stamina);
    EXPECT_EQ(Owned(ITEM_ID_STONE_UNION), stones);
  }
}

// The veteran's PvP battles, started as the lobby starts one: the end that the server refuses stays in the snapshot,
// and the battle resumed from it ends again by itself, reported, charged and paid once.
class PvpEndings : public EndingsAgainstSandbox {
 protected:
  PvpEndings() { player = "veteran"; }

  static constexpr int kPvpCoin = 30103;

  static Shared<PvpPackData> Season() {
    DataManagerPvp& pvps = DataManager::DmPvp();
    return pvps.GetPvpPackDataBySeasonID(pvps.GetSeasonIdByNow(TimeManager::Now(), PvpStaticData::Type::NORMAL));
  }
  static int Challenges() {
    return Season()->dynamicData->userInfo.pvpStaminaInfo->GetInfoByNow(TimeManager::Now()).stackNum;
  }

  // The lobby's start of a battle against its first opponent, once the server has accepted it.
  Shared<SceneBattleArgs> StartPvp() {
    DataManagerPvp& pvps = DataManager::DmPvp();
    pvps.RequestGetPvpInfo(false, 0);
    EXPECT_TRUE(Answered());
    DataManager::DmDeck().RequestActionGetPvpDeck();
    EXPECT_TRUE(Answered());
    const Shared<PvpPackData> pack = Season();
    EXPECT_TRUE(pack && !pack->dynamicData->enemyInfoList.empty());
    if (!pack || pack->dynamicData->enemyInfoList.empty()) return nullptr;
    challenges = Challenges();
    const PvpDynamicData::EnemyInfo& enemy = *pack->dynamicData->enemyInfoList.front();
    pvps.RequestActionPvPStart(pack->seasonId, enemy, 1);
    EXPECT_TRUE(Answered());
    EXPECT_TRUE(pvps.lastPvPStartResponse);
    if (!pvps.lastPvPStartResponse) return nullptr;
    auto args = MakeShared<SceneBattleArgs>();
    args->hash_id = pvps.lastPvPStartResponse->hash_id;
    args->selectDeckId = pack->dynamicData->userInfo.currentDeckId;
    args->oppUser = MakeShared<SceneBattleArgs::OppUser>(enemy.oppUser);
    args->difficulty = enemy.difficulty;
    args->resultNextSceneName = SceneName::ScenePvp;
    args->pvpSeasonId = pack->seasonId;
    args->startTime = TimeManager::Now();
    SetRestart(*args);
    return args;
  }

  // The end step with the server's refusal: its window is closed, and the scene is to be entered again.
  void EndRefused(STEP end) {
    sandbox->Fault("PvPEnd error REFRESH");
    state.machine.Enter(end);
    ASSERT_TRUE(RunUntil([&] {
      if (shell.window) shell.Press(0);
      Frame();
      return state.requestNextScene != SceneName::None;
    }));
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(shell.requested, SceneName::SceneBattle);
  }

  // Before the start.
  int challenges = 0;
};

TEST_F(PvpEndings, ARefusedRetreatKeepsTheSnapshotAndTheResumedBattleRetiresAgainReportedOnce) {
  const int coins = Owned(kPvpCoin);
  Battle& b = Enable(StartPvp());
  ASSERT_TRUE(b.pvpBattle);
  BattleDriver(b).PlayOut(1);
  ASSERT_NO_FATAL_FAILURE(EndRefused(STEP::Retire));
  EXPECT_EQ(Owned(kPvpCoin), coins);
  ASSERT_TRUE(IsRestart());
  EXPECT_EQ(GetRestart()->battleEndStatus, EndStatus::RETIRE);

  // Entered bare, the scene resumes the PvP battle itself, not the authored one, at its retreat.
  Battle& resumed = Enable(nullptr);
  EXPECT_TRUE(resumed.pvpBattle);
  EXPECT_FALSE(setup.debug);
  EXPECT_TRUE(setup.restart);
  ASSERT_EQ(StepAfterRestart(setup.battleRestartArgs.battleEndStatus), STEP::Retire);
  ASSERT_NO_FATAL_FAILURE(End(STEP::Retire));
  // As every resumed battle that is not won, it leaves for home.
  EXPECT_EQ(LeaveOf({.requestNextScene = state.requestNextScene,
                     .restart = state.resultArgs->restart,
                     .resultNextSceneName = state.resultArgs->battleArgs.resultNextSceneName}),
            Leave::kHome);
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  ASSERT_TRUE(DataManager::DmPvp().lastPvPEndResponse);
  const int paid = DataManager::DmPvp().GetLastPvPEndResult()->getPvpCoin;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(Owned(kPvpCoin) - coins, paid);
  // One challenge went with the start, none with either end.
  DataManager::DmPvp().RequestGetPvpInfo(false, 0);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Challenges(), challenges - 1);
}

TEST_F(PvpEndings, AWinWhoseEndIsRefusedAsTheSceneClosesIsResumedAtItsClearAndPaidOnce) {
  const int coins = Owned(kPvpCoin);
  Battle& b = Enable(StartPvp());
  ASSERT_TRUE(b.pvpBattle);
  ASSERT_NO_FATAL_FAILURE(EndRefused(STEP::GameClear));
  EXPECT_EQ(state.requestNextScene, SceneName::SceneBattleResult);
  EXPECT_EQ(Owned(kPvpCoin), coins);
  ASSERT_TRUE(IsRestart());
  EXPECT_EQ(GetRestart()->battleEndStatus, EndStatus::CLEAR);

  Enable(nullptr);
  ASSERT_EQ(StepAfterRestart(setup.battleRestartArgs.battleEndStatus), STEP::GameClear);
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  ASSERT_TRUE(DataManager::DmPvp().lastPvPEndResponse);
  EXPECT_EQ(DataManager::DmPvp().lastPvPEndResponse->pvp_result.winning_num, 1);
  EXPECT_EQ(Owned(kPvpCoin) - coins, DataManager::DmPvp().GetLastPvPEndResult()->getPvpCoin);
}

// The opponent's chains are its own: after turns in which only the opponent played, chained or not, the PvP end that
// the server receives counts no chain of the party.
TEST_F(PvpEndings, TheEndReportCountsNoneOfTheOpponentsChains) {
  Battle& b = Enable(StartPvp());
  ASSERT_TRUE(b.pvpBattle);
  if (b.emyWave.empty()) InitWave(b, 1);
  StartGame(b, 0);
  StartWave(b);
  BattleDriver driver(b);
  int chains = 0;
  for (int turn = 0; turn < 4 && b.player.front()->Stands(false); ++turn) {
    ReadyTurn(b);
    if (OpenTurn(b, {}) != TurnOutcome::kTurnStarts) break;
    driver.PlayVersusTurn();
    for (const Shared<FriendsCommand>& cmd : b.vssCmd) chains += cmd->chain < 0 && !cmd->chainLst.empty() ? 1 : 0;
  }
  ASSERT_GT(chains, 0) << "the opponent played no chain";

  // The end goes to a server that shows what it received.
  ScriptedServer server;
  server.Answer<PvPEndCmd>();
  ASSERT_NO_FATAL_FAILURE(End(STEP::GameClear));
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  const std::vector<Protocol::PvPEndRequest> sent = server.Requests<PvPEndCmd>();
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent.front().maxChain_num, 0);
  EXPECT_EQ(sent.front().chain_cnt, 0);
}

// The veteran's run of the day in the dojo: an end that the server refuses stays in the snapshot, which the title's
// check finds running at the next start; resumed, the battle ends again, and the run's best and rewards are kept once.
class DojoEndings : public EndingsAgainstSandbox {
 protected:
  DojoEndings() { player = "veteran"; }
  static constexpr int kDojoCoin = 30133;
};

TEST_F(DojoEndings, ARefusedEndStaysStoredAndTheBattleResumedAtTheNextStartReportsItOnce) {
  const int coins = Owned(kDojoCoin);
  Battle& b = Enable(StartDojoToday([this] { return Answered(); }));
  ASSERT_TRUE(b.trainingBattle);
  b.trainingScore = 9000;
  BattleDriver(b).PlayOut(1);
  ASSERT_NO_FATAL_FAILURE(End(STEP::Retire));
  EXPECT_EQ(state.requestNextScene, SceneName::SceneBattleResult);
  sandbox->Fault("TrainingEnd error REFRESH");
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(DataManager::DmTraining().LastTrainingEndResponse);
  EXPECT_EQ(Owned(kDojoCoin), coins);
  ASSERT_TRUE(IsRestart());
  DataManager::Gate().Reset();

  // The next start: the server still runs the run of the stored battle, which is resumed.
  DataManager::DmQuest().RequestActionBattleRestartCheck(GetRestart()->getHash());
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(DataManager::DmQuest().LastQuestRestartResponse);
  EXPECT_NE(DataManager::DmQuest().LastQuestRestartResponse->questing, 0);
  EXPECT_EQ(DataManager::DmQuest().LastQuestRestartResponse->error_type, 0);
  DataManager::DmQuest().RequestActionBattleRestart(1);
  ASSERT_TRUE(Answered());
  Battle& resumed = Enable(nullptr);
  EXPECT_TRUE(resumed.trainingBattle);
  EXPECT_EQ(resumed.trainingScore, 9000);
  ASSERT_EQ(StepAfterRestart(setup.battleRestartArgs.battleEndStatus), STEP::Retire);
  ASSERT_NO_FATAL_FAILURE(End(STEP::Retire));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(IsRestart());
  ASSERT_TRUE(DataManager::DmTraining().LastTrainingEndResponse);
  const int granted = Owned(kDojoCoin) - coins;
  EXPECT_GT(granted, 0);
  DataManager::DmTraining().RequestGetTrainingInfo();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(DataManager::DmTraining().GetTrainingPackData()->dynamicData->hiScore, 9000);

  // Stored again, as a later start might find it, the ended run is no longer running and is not resumed.
  SetRestart(state.resultArgs->battleArgs);
  DataManager::DmQuest().RequestActionBattleRestartCheck(GetRestart()->getHash());
  ASSERT_TRUE(Answered());
  EXPECT_EQ(DataManager::DmQuest().LastQuestRestartResponse->questing, 0);
  EXPECT_EQ(Owned(kDojoCoin) - coins, granted);
}

// The continue window, with the stones that suffice and with one too few, and the victory of a quest; with
// QUORREL_PICTURES set to a folder, they are kept there as pictures.
class EndingsPictures : public EndingsAgainstSandbox {
 protected:
  EndingsPictures() {
    if (folder_) gfx::Display::Get().SetTarget({1280, 720});
  }
  void Shoot(const char* name) {
    RunFrames();
    if (folder_) gfx::Display::Get().SavePng(fmt::format("{}/endings-{}.png", folder_, name));
  }
  const char* folder_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(EndingsPictures, TheContinueWindowWithEnoughStonesAndOneShort) {
  Enable(StartQuest());
  state.b().currentWave = 2;
  DownWholeParty();
  const ContinueGUI& gui = Offered();
  Shoot("continue");
  EXPECT_EQ(gui.coinTitle->Text(), "獲得金幣");
  EXPECT_EQ(gui.message->Text(), "要使用3個閃亮亮讓全員復活嗎？");
  EXPECT_EQ(gui.numWave->Text(), "2/" + std::to_string(state.b().numberWave));
  EXPECT_EQ(gui.numCoin->Text(), "260");
  offer().OnClickContinue(*gui.btnNo);
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    return !offer().IsWindowShown();
  }));
  state.machine.Enter(STEP::CommandSelect);
  DataManager::DmItem().InsertUpdateUserMap(ITEM_ID_STONE_UNION, kContinuePrice - 1);
  Offered();
  Shoot("continue-short");
  EXPECT_TRUE(gui.buyStone->IsActiveInHierarchy());
}

TEST_F(EndingsPictures, TheVictoryOfAQuest) {
  Battle& b = Enable(StartQuest());
  ASSERT_EQ(BattleDriver(b).PlayOut(60), BattleEnd::kWon);
  state.machine.Enter(STEP::GameClear);
  ASSERT_TRUE(RunUntil([&] {
    Frame();
    return state.machine.subStep == SUBSTEP::Confirm;
  }));
  RunFrames(15);
  Shoot("victory");
  EXPECT_TRUE(parts->hud.guiData().banners.ResultAE->GetNode().IsActive());
}

}  // namespace
}  // namespace battle
