// A party's turn on the battle's built-in templates: its chain banner says what the chain adds, its action cards play
// out and go at the turn's end, and the turn ends where the rules played at once end. With QUORREL_PICTURES set to a
// folder it keeps a picture of an attack with its numbers.
#include "battle/flow/turns/turn_screen.h"

#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/endings/opening_steps.h"
#include "battle/flow/entry/battle_entry.h"
#include "battle/flow/turns/party_turn.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/turns/waves.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/hud/battle_hud.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/ui/shell_test.h"

namespace battle {
namespace {

using AmimeType = CguiAECtrl::AmimeType;

// Builds the battle's screen by hand and brings a battle to the point where the commands are
// chosen and the party's turn can start. Several members are built from ones declared above them,
// so the order of the fields matters.
class TurnScreenTest : public ShellTest {
 protected:
  TurnScreenTest() {
    // The target size is set before the scene is built, and just for a run that keeps pictures.
    if (folder_) gfx::Display::Get().SetTarget({1280, 720});
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.OnEnableScene();
    field = Resources::Instantiate("SceneBattle/FieldSceneBattle");
    fieldCamera = field->At("Camera"_path).Require<gfx::Camera>();
    camera.Setup(fieldCamera);
    deck.Setup(hud.deck(), {hud.masterSkill(), hud.tactics(), hud.banners()}, hud.backGui(), *field, fieldCamera);
    deck.onOpens = {&hud, &BattleHud::OnDeckOpens};
    gauges.Setup(*hud.frontPanel(), fieldCamera, hud.skillPopUps());
    popUps.Setup(hud.guiData().notices);
    hud.AddShare(deck);
    hud.AddShare(gauges);
    // Called by hand, after the Setup of each part.
    for (ScenePart* part : std::initializer_list<ScenePart*>{&deck, &gauges, &popUps}) part->OnEnableScene();
    // The battle was built with state.view, so the gauges and pop-ups are added before the rules
    // below start to run.
    state.view.Add(gauges);
    state.view.Add(popUps);
    state.resultArgs = MakeShared<SceneBattleResultArgs>();
    entry.field = field;
    screen.OnEnableScene();

    // Fills the battle. The calls after it run the opening of a game in its order: the wave, the
    // game's start, the turn's start and the deal.
    const HandBuiltBattle built(b());
    // Sets the present and the coming value together, so that no gauge has a change still to show.
    b().ForEachChara([](Chara& chr) { chr.nowKp = chr.newKp = chr.maxKp; });
    InitWave(b(), 1);
    StartGame(b(), 0);
    StartWave(b());
    gauges.CreateGauges(b());
    gauges.CreateWaveGauges(b());
    ReadyTurn(b());
    OpenTurn(b(), {});
    DealCards(b());
    StartTurnEffects(b());
    ShareWildPower(b());
    // Needs the cards dealt above. The commands chosen here are the ones the tests find in plyCmd.
    BattleDriver(b()).ChooseCards();
  }
  // The battle goes first, while the gauges and pop-ups in its view still stand. Left to state's
  // own destructor, it would outlive them, as they are declared later and so destroyed earlier.
  ~TurnScreenTest() override { state.battle.reset(); }

  Battle& b() { return state.b(); }
  const GUI& gui() { return hud.guiData(); }
  Ref<Node> numDamage() { return GaugeHoldersView(*hud.frontPanel()).NumDamage; }

  // One frame of the scene: the step, the machine's bookkeeping, then the presentation.
  void Frame() {
    // Copied before the timer runs down and the step acts, because FinishStepFrame takes the state
    // from both ends of the frame.
    const StepState before = state.machine;
    state.machine.timer -= TimeManager::DeltaTime();
    turn.RunStep(state.machine.step);
    FinishStepFrame(before, state.machine);
    // The presentation comes after the step, so that it draws what this frame's step has decided.
    SettleFighters(b());
    camera.SetCamera();
    hud.DispGui();
    popUps.CheckPopupInfo();
    RunFrames(1);
  }

  // A fixed seed, so that each run plays the same battle.
  SeededRandom random{1};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera camera{state};
  BattleHud hud{state, setup, camera};
  Ref<Node> field;
  Ref<gfx::Camera> fieldCamera;
  FieldUpkeep upkeep{state, camera};
  CommandDeck deck{state};
  FieldGauges gauges{state, deck};
  PopUps popUps{state, deck, camera};
  FighterModels models{state, setup, upkeep};
  BattleEntry entry{state, setup, models, camera, upkeep};
  TurnScreen screen{state, hud, camera, upkeep, deck, popUps, entry};
  HitTimeline timeline{state, camera, upkeep};
  PartyTurn turn{state, timeline, screen};
  // Null when the variable is not set. Although declared last, it is ready when the constructor's
  // body reads it, since members are initialised before the body runs.
  const char* folder_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(TurnScreenTest, ThePlayersTurnShowsItsChainAndItsCardsAndEndsInTheEnemiesTurn) {
  state.machine.Enter(STEP::PlayerTurn);
  bool chained = false;
  bool carded = false;
  bool pictured = false;
  // The limit of 3600 frames makes a turn that hangs fail at the check of the step below instead
  // of looping for ever.
  for (int frame = 0; frame < 30 * 120 && state.machine.step == STEP::PlayerTurn; ++frame) {
    Frame();
    // Looks at the first chain only, at one fixed moment of it.
    if (state.machine.subStep == SUBSTEP::Chain && state.machine.stepCtr == 1 && !chained) {
      chained = true;
      const FriendsCommand& head = *b().plyCmd.at(static_cast<std::size_t>(b().plyCmdCtr));
      const int n = Count(head.chainLst);
      // The expected texts come from the same rule the battle uses, so the test holds the screen
      // to the rules and not to fixed words.
      const ChainOption option = ChainOptionOf(kPlayerSide, head.card->card.type, n, b());
      EXPECT_EQ(gui().chain.ChainFront.Txt_Option->Text(), option.label);
      EXPECT_EQ(gui().chain.ChainFront.Num_Option->Text(), option.value);
      EXPECT_TRUE(gui().chain.ChainFrontAE->GetNode().IsActive());
    }
    if (state.machine.subStep == SUBSTEP::Attack) {
      // One card is enough: over the whole turn, some holder has to be active at least once.
      for (const Ref<CguiAECtrl>& card : {gui().cutIns.BeatActAE, gui().cutIns.ActionActAE, gui().cutIns.TryActAE}) {
        carded = carded || card->GetNode().Parent()->IsActive();
      }
      // Waits until a damage number hangs under its node, and takes one picture.
      if (!pictured && folder_ && numDamage()->ChildCount() > 0) {
        pictured = true;
        gfx::Display::Get().SavePng(fmt::format("{}/battle-attack.png", folder_));
      }
    }
  }
  EXPECT_EQ(state.machine.step, STEP::EnemyTurn);
  // These two show that the checks inside the loop had something to look at.
  EXPECT_TRUE(chained);
  EXPECT_TRUE(carded);
  EXPECT_EQ(b().errPlayer, 0);
  // The turn's end takes its cards away.
  for (const Ref<CguiAECtrl>& card : {gui().cutIns.BeatActAE, gui().cutIns.ActionActAE, gui().cutIns.TryActAE}) {
    EXPECT_FALSE(card->GetNode().Parent()->IsActive());
  }
}

// A command's cut-in shows its banner, not only its holder, and the BEAT banner names the move.
TEST_F(TurnScreenTest, ACutInShowsItsBannerAndTheMovesName) {
  state.machine.Enter(STEP::PlayerTurn);
  int banners = 0;
  for (int frame = 0; frame < 30 * 120 && state.machine.step == STEP::PlayerTurn; ++frame) {
    Frame();
    // Looks at one moment of each attack, once its cut-in has been started.
    if (state.machine.subStep != SUBSTEP::Attack || state.machine.stepCtr != 1) continue;
    for (const Ref<CguiAECtrl>& card : {gui().cutIns.BeatActAE, gui().cutIns.ActionActAE, gui().cutIns.TryActAE}) {
      if (!card->GetNode().Parent()->IsActive()) continue;
      ++banners;
      // Asks about the whole line of parents, so a banner left off under an active holder fails
      // here.
      EXPECT_TRUE(card->GetNode().IsActiveInHierarchy()) << card->GetNode().Parent()->Name();
    }
    const FriendsCommand& cmd = *b().plyCmd.at(static_cast<std::size_t>(b().plyCmdCtr));
    // A member without a special attack has no name to compare.
    if (gui().cutIns.BeatActAE->GetNode().Parent()->IsActive() && cmd.chara->specialAttack) {
      EXPECT_EQ(gui().cutIns.BeatAct.Txt_SkillName->Text(), cmd.chara->specialAttack->actionName);
    }
  }
  // Without this the test would pass if no banner ever came up.
  EXPECT_GT(banners, 0);
}

// The ACTION banner's gain waits at its start until the banner loops; its MAX mark waits until the member's MP is full.
TEST_F(TurnScreenTest, AnActionCutInShowsTheGainOnceItLoopsAndMaxOnceTheGaugeIsFull) {
  const ActionCutInView& cutIn = gui().cutIns.ActionAct;
  // Both passes use the same command and card; hiding the cards at the end of a pass gives the
  // second one a fresh start.
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full" : "empty");
    FriendsCommand& cmd = *b().plyCmd.at(0);
    Chara& chr = *cmd.chara;
    if (!chr.arts) GTEST_SKIP() << "the first command's member has no arts";
    // Turns whatever card was dealt into an ACTION card, so that this cut-in is the one to appear.
    cmd.card->card.type = CharaDef::OrderCardType::ACTION;
    chr.nowKp = full ? MaxMP(b(), chr, false) : 0;
    screen.StartActionCard(Side::Player, cmd);
    EXPECT_TRUE(cutIn.ae->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(cutIn.AEImage_Plus->GetImage().playSpeed, 0);
    // A playSpeed of 0 holds the gain at its first picture for as long as the banner is in START.
    // The 300 frames are a limit; the check after the loop tells whether LOOP was reached.
    for (int frame = 0; frame < 30 * 10 && cutIn.ae->GetAnimeType() == AmimeType::START; ++frame) {
      EXPECT_EQ(cutIn.AEImage_Plus->GetImage().playSpeed, 0);
      screen.ShowActionCard(Side::Player, cmd, false, false);
      RunFrames(1);
    }
    EXPECT_EQ(cutIn.ae->GetAnimeType(), AmimeType::LOOP);
    EXPECT_EQ(cutIn.AEImage_Plus->GetImage().playSpeed, 1);
    // Still held even in the pass with a full gauge: a full gauge alone does not start the mark
    // while the third argument is false.
    EXPECT_EQ(cutIn.AEImage_MAX->GetImage().playSpeed, 0);
    for (int frame = 0; frame < 30 * 3; ++frame) {
      screen.ShowActionCard(Side::Player, cmd, true, false);
      RunFrames(1);
    }
    // After 90 frames with the third argument true, the mark runs in the full pass and stays held
    // in the empty one.
    EXPECT_EQ(cutIn.AEImage_MAX->GetImage().playSpeed, full ? 1 : 0);
    screen.HideActionCards(Side::Player);
  }
}

// The fade over the arts' production plays its end once the production is over, once, and goes.
TEST_F(TurnScreenTest, TheFadeOverTheArtsProductionEndsOnceAndGoes) {
  screen.PlayProduction(*b().plyCmd.at(0));
  const CguiAECtrl& fade = *gui().cutIns.PelkanoFadeAE;
  EXPECT_TRUE(gui().cutIns.PelkanoArtsAE->GetNode().IsActive());
  EXPECT_TRUE(fade.GetNode().IsActive());
  // Counts the times END begins, not the frames it lasts: a frame counts when the fade is in END
  // and was not in the frame before. An end played twice would give 2.
  int fadeEnds = 0;
  bool ending = false;
  for (int frame = 0; frame < 30 * 10; ++frame) {
    // Just the hud is driven here; the turn's steps do not run.
    hud.DispGui();
    RunFrames(1);
    const bool endsNow = fade.GetNode().IsActive() && fade.GetAnimeType() == AmimeType::END;
    if (endsNow && !ending) ++fadeEnds;
    ending = endsNow;
  }
  EXPECT_FALSE(fade.GetNode().IsActive());
  EXPECT_EQ(fadeEnds, 1);
}

// A wave with a boss holds its start for the warning's two seconds, and the first command follows.
TEST_F(TurnScreenTest, ABossWavesWarningHoldsItsStartForTwoSeconds) {
  OpeningSteps opening{state, camera, models, upkeep, hud, popUps};
  b().trainingBattle = true;
  // Set back so that InitWave sets up the first wave once more, now as a training battle.
  b().currentWave = 0;
  InitWave(b(), 1);
  // boss is negative when the wave has none, and then there would be no warning to time.
  ASSERT_GE(b().boss, 0);
  state.machine.Enter(STEP::WaveStart);
  float held = 0;
  for (int frame = 0; frame < 30 * 10 && state.machine.step == STEP::WaveStart; ++frame) {
    // The same order as in Frame(), with the opening's step in place of the turn's.
    const StepState before = state.machine;
    state.machine.timer -= TimeManager::DeltaTime();
    opening.RunStep(STEP::WaveStart);
    FinishStepFrame(before, state.machine);
    hud.DispGui();
    RunFrames(1);
    held += TimeManager::DeltaTime();
  }
  EXPECT_EQ(state.machine.step, STEP::CommandSelect);
  // Two frames of play, since the step's first and last frames count in held as well.
  EXPECT_NEAR(held, 2, 2 * TimeManager::DeltaTime());
}

}  // namespace
}  // namespace battle
