// The command phase on a hand-built battle, played frame by frame with touches: the opening and the dealing, cards
// chosen and taken back, a target, the master skill's question answered, and the automatic choice.
#include "battle/flow/command/command_phase.h"

#include <gmock/gmock.h>

#include "battle/rules/cards/cards.h"
#include "battle/rules/master/master_skill.h"
#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/turns/card_choice.h"
#include "battle/rules/turns/waves.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "tests/support/battle/bare_input.h"
#include "tests/support/battle/rules/battle_test.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace battle {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs CommandPhase against a battle and a screen that does nothing but record what it is asked to
// show. Begin builds the battle and enters CommandSelect, ReachSelect spends the two frames up to
// the choice, and Touch, Press and Answer each give one input and run one frame. The tests then
// read the sub-step, the battle's commands, the noted sounds and the recorder. The phase, the
// input and the tests work on one shared BattleSceneState, so whatever a test sets there is what
// the next frame finds.
class RecordingScreen final : public CommandScreen {
 public:
  void ShowTurn(const std::string& text, const TurnBanner& /*banner*/) override { turns.push_back(text); }
  void QueueTurnLines(int waveTurn) override { turnLines.push_back(waveTurn); }
  bool DeckOpened() const override { return deckOpen; }
  // Kept as the character's number, which in this party is the slot plus one: a card chosen on
  // slot 1 is recorded as 2.
  void ShowChosen(const FriendsCommand& cmd) override { chosen.push_back(cmd.chara->number); }
  void ShowTakenBack(const FriendsCommand& cmd) override { takenBack.push_back(cmd.chara->number); }
  void OpenSkillWindow(const PlayerSkillQuestion& question) override { questions.push_back(question); }
  void ShowSkillChoice(bool choosing) override { skillChoice.push_back(choosing); }

  // True from the start, so a test that does not care about the deck passes TurnStart without
  // waiting. Set to false, it holds the phase there.
  bool deckOpen = true;
  std::vector<std::string> turns;
  std::vector<int> turnLines;
  std::vector<int> chosen;
  std::vector<int> takenBack;
  std::vector<PlayerSkillQuestion> questions;
  // The card choice of a master skill shown (true) and put away (false), in turn.
  std::vector<bool> skillChoice;
};

// The scene's frame, cut down to the command phase: the timer, the step, the bookkeeping, the input cleared. On a
// world with a data root, or on the screen's shell.
template <class Base>
class PhaseOn : public Base {
 protected:
  PhaseOn() {
    // Settled at compile time for each Base: only a base that is not a DataTest gets its data
    // manager here.
    if constexpr (!std::is_base_of_v<DataTest, Base>) Node::Create("Data").Add<DataManager>().Initialize();
    // Has to exist before a test writes a turn limit through resultArgs->battleArgs.
    state.resultArgs = MakeShared<SceneBattleResultArgs>();
    state.view.Add(noted);
    input.SetWidgets(BareWidgets(5));
    for (int k = 0; k < 3; ++k) gauges.emplace_back(Node::Create("HpGage"));
    // Turns a touched gauge into the enemy with the same index in the wave: gauges[2] answers
    // emyWave[2]. A node that is none of the three gauges gives a negative index and so no enemy.
    input.SetGaugeOwner([this](const Ref<Node>& touch) -> const Chara* {
      const int k = IndexWhere(gauges, [&touch](const Ref<Node>& gauge) { return gauge == touch; });
      return k < 0 ? nullptr : b().emyWave.at(k);
    });
  }

  // A new battle of five against three, at the opening of its first turn.
  void Begin(RandomSource& random) {
    // Begin may be called again within a test. The battle is replaced, but the noted sounds and
    // the recorder's lists are not emptied, so they still hold what the earlier battle left.
    state.battle = std::make_unique<Battle>(random, state.view);
    Prepare(b());
    state.machine.Enter(STEP::CommandSelect);
    phase.OnEnableScene();
  }
  // Static, so that a second battle outside the scene state can go through the same setup calls in
  // the same order. The automatic choice test depends on this to keep two equally seeded streams
  // in step.
  static void Prepare(Battle& battle) {
    HandBuiltBattle built(battle);
    InitWave(battle, 1);
    StartGame(battle, 0);
    StartWave(battle);
  }

  Battle& b() const { return state.b(); }
  const BattleInput::Widgets& W() const { return input.GetWidgets(); }

  void Frame() {
    this->RunFrames();
    // Copied before the timer and the step change anything, so that FinishStepFrame gets the state
    // the frame began with beside the one it ended with.
    const StepState before = state.machine;
    state.machine.timer -= TimeManager::DeltaTime();
    // Only the command step is carried out here. Once the phase has handed over to PlayerTurn or
    // GameClear, further frames do no work of that step.
    if (state.machine.step == STEP::CommandSelect && state.tutorial == Tutorial::NONE)
      phase.RunStep(STEP::CommandSelect);
    FinishStepFrame(before, state.machine);
    // Cleared after the step has run, so one press or touch is read by one frame. Left standing, a
    // single touch would be read again in the next frame.
    state.ClearBtn();
    state.ClearTouch();
  }
  void Touch(const Ref<Node>& node) {
    // The touch has to be noted before the frame runs, because the frame clears it at its end.
    input.OnClickTouch(node);
    Frame();
  }
  void Press(const Ref<CguiButtonCtrl>& button) {
    input.OnClickButton(*button);
    Frame();
  }
  // The master skill's window answers as its handler does.
  void Answer(int index) {
    // A failed ASSERT in a helper returns from the helper alone; the calling test still goes on.
    ASSERT_EQ(state.machine.subStep, SUBSTEP::Confirm);
    state.machine.subStep = AcceptsPlayerSkill(b(), index) ? SUBSTEP::Skill : SUBSTEP::Select;
    // The counter holds the stage of the running skill (the card change test reads kCardChoice
    // from it), so the skill has to start from zero.
    state.machine.stepCtr = 0;
    Frame();
  }
  // Opens the turn and deals.
  void ReachSelect() {
    // The first frame opens the turn and ends in TurnStart; the second deals and, with the deck
    // open, goes on to Select.
    Frame();
    ASSERT_EQ(state.machine.subStep, SUBSTEP::TurnStart);
    Frame();
    ASSERT_EQ(state.machine.subStep, SUBSTEP::Select);
  }
  // Read from the battle and not from the recorder, whose list of shown cards still holds a card
  // that was later taken back.
  std::vector<int> Chosen() const {
    std::vector<int> numbers;
    for (const Shared<FriendsCommand>& cmd : b().plyCmd) numbers.push_back(cmd->chara->number);
    return numbers;
  }

  // Members are built in the order they are declared. The state, the screen and the restart
  // arguments come before the input and the phase because those two are constructed from them.
  BattleSceneState state;
  NotedSounds noted;
  RecordingScreen screen;
  BattleInput input{state};
  SceneBattleRestartArgs battleRestartArgs;
  CommandPhase phase{state, input, screen, &battleRestartArgs};
  std::vector<Ref<Node>> gauges;
};

using Phase = PhaseOn<WorldTest>;

// The opening takes one frame, which raises the turn count from 0 to 1 and asks for the banner.
// TurnStart then repeats for as long as the deck stays closed.
TEST_F(Phase, OpensTheTurnAndWaitsForTheDeckBeforeTheChoice) {
  SeededRandom random(3);
  Begin(random);
  screen.deckOpen = false;
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::TurnStart);
  EXPECT_EQ(state.reqCamera, CameraType::Command);
  EXPECT_EQ(b().turnCount, 1);
  EXPECT_THAT(screen.turns, ElementsAre("回合 1"));
  EXPECT_THAT(screen.turnLines, ElementsAre(1)) << "the wave's lines of its first turn";
  for (int k = 0; k < 5; ++k) Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::TurnStart) << "the deck is not open";
  // The hand is already dealt while the deck is closed, so it is only the move to Select that
  // waits.
  EXPECT_TRUE(std::ranges::all_of(b().player, [](const Friends* member) { return member->card != nullptr; }));
  screen.deckOpen = true;
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Select);
  EXPECT_EQ(b().turnCount, 1) << "counted once";
}

TEST_F(Phase, ThreeCardsOneTakenBackAndATargetGoOnToThePartysTurn) {
  SeededRandom random(11);
  Begin(random);
  ReachSelect();
  Touch(W().TouchChara[0]);
  Touch(W().TouchChara[1]);
  ASSERT_THAT(Chosen(), ElementsAre(1, 2));
  Friends& second = *b().player[1];
  // After the choice there are two cards to follow: the one in the command, and the one drawn into
  // the member's hand in its place. Taking back must return the first to the hand and the second
  // to the pile.
  const Shared<CardInfo> chosen = b().plyCmd.back()->card;
  const Shared<CardInfo> drawn = second.card;
  ASSERT_TRUE(drawn);

  input.OnClickCancelCard();
  Frame();
  EXPECT_THAT(Chosen(), ElementsAre(1));
  EXPECT_THAT(screen.takenBack, ElementsAre(2));
  EXPECT_EQ(second.card, chosen) << "the chosen card is back in the hand";
  EXPECT_EQ(b().stackCard.front(), drawn) << "the card drawn in its place is on top of the pile again";
  EXPECT_THAT(noted.sounds, Contains("prd_se_cancel"));

  // Emptied so that the exact match below sees the target's click and none of the sounds made by
  // the choices before it.
  noted.sounds.clear();
  // The target is touched between the choices. The two commands made afterwards must carry it; the
  // first was made before the touch and is not checked.
  Touch(gauges[2]);
  EXPECT_EQ(b().playerTarget, b().emyWave[2]);
  EXPECT_THAT(noted.sounds, ElementsAre("prd_se_click"));

  // Any value other than zero would do: it makes the reset by the next choice visible.
  state.selectCardTime = 3;
  Touch(W().TouchChara[1]);
  EXPECT_EQ(state.selectCardTime, 0) << "the row is new again";
  EXPECT_NE(second.card, chosen) << "the chosen card leaves the hand, and another is drawn";
  Touch(W().TouchChara[2]);
  ASSERT_THAT(Chosen(), ElementsAre(1, 2, 3));
  EXPECT_EQ(b().plyCmd[1]->card, chosen);
  EXPECT_EQ(b().plyCmd[1]->target, b().emyWave[2]);
  EXPECT_EQ(b().plyCmd[2]->target, b().emyWave[2]);
  EXPECT_EQ(b().player[2]->card, nullptr) << "no card is drawn after the last";
  ASSERT_EQ(state.machine.subStep, SUBSTEP::Term);

  // Touches in Term are not read; the turn rests 0.2 s before the party's turn.
  Touch(W().TouchChara[3]);
  EXPECT_EQ(b().plyCmd.size(), 3U);
  // Starts at one because the ignored touch above has already run a frame in Term. The bound of
  // 100 ends the loop if the step never changes.
  int frames = 1;
  while (state.machine.step == STEP::CommandSelect && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(state.machine.step, STEP::PlayerTurn);
  // The small allowance is for rounding in the float sum. With frames of 1/60 s, for example, the
  // rest would need 12 of them.
  EXPECT_GE(static_cast<float>(frames) * TimeManager::DeltaTime(), 0.2F - 1e-4F);
}

TEST_F(Phase, ATouchOnAMemberWhoCannotActChoosesNothing) {
  SeededRandom random(5);
  Begin(random);
  ReachSelect();
  Friends& stunned = *b().player[0];
  stunned.buff.push_back(Share(Buff{.buffType = BuffType::STUN, .rate = 1, .turn = 2}));
  // Both lists get the buff, so the member counts as stunned whichever of the two is read.
  stunned.newBuff = stunned.buff;
  Touch(W().TouchChara[0]);
  EXPECT_THAT(Chosen(), IsEmpty());
  // A member who can act is still chosen in the same turn, which shows that the stun alone stopped
  // the touch before.
  Touch(W().TouchChara[4]);
  EXPECT_THAT(Chosen(), ElementsAre(5));
}

TEST_F(Phase, TwoExtraActionsAllowFiveCards) {
  SeededRandom random(2);
  Begin(random);
  ReachSelect();
  b().addAction = 150;
  Touch(W().TouchActGage);
  Touch(W().TouchActGage);
  EXPECT_EQ(b().addCount, 1) << "150 points pay for one";
  // Filled up again so that the last touch is refused by the limit of two and not for want of
  // points.
  b().addAction = 300;
  Touch(W().TouchActGage);
  Touch(W().TouchActGage);
  EXPECT_EQ(b().addCount, 2) << "never more than two";
  // Four touches gave two sounds, so a refused touch is silent. The count is taken before the card
  // touches add sounds of their own.
  EXPECT_EQ(std::ranges::count(noted.sounds, "prd_se_click"), 2);
  // The usual three cards and two extra ones make five: after four the choice is still open, and
  // the fifth ends it.
  for (int slot : {0, 1, 2, 3}) Touch(W().TouchChara[slot]);
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Select);
  Touch(W().TouchChara[4]);
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Term);
  EXPECT_EQ(b().okawari, 2);
}

// The master skill's RECOVERY, answered NO and then YES after a second press, rolls once for the poisoned member.
TEST_F(Phase, AnsweringNoAndPressingAgainRollsOnceForEachMember) {
  ScriptedRandom random;
  Begin(random);
  MasterSkillPackData pack({.id = 1, .level = 1});
  pack.staticData = Share(MasterStaticSkill{.skillInfo = "解除", .type = SkillType::RECOVERY, .paramF0 = 100});
  b().masterSkill = Share(pack);
  // Three uses leave the skill available after this one, so playerSkillExec returns to 0. With a
  // single use, as in the card change test, it ends at -1.
  b().playerSkillMax = 3;
  ReachSelect();
  Friends& poisoned = *b().player[1];
  poisoned.buff.push_back(Share(Buff{.buffType = BuffType::POISON, .rate = 1, .turn = 4}));
  poisoned.newBuff = poisoned.buff;

  Press(W().BtnPlayerSkill);
  ASSERT_EQ(screen.questions.size(), 1U);
  EXPECT_TRUE(screen.questions[0].positive);
  Answer(0);
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Select);
  Press(W().BtnPlayerSkill);
  ASSERT_EQ(screen.questions.size(), 2U);
  // Emptied just before the YES, so the count below covers only the rolls made while the skill
  // runs.
  random.ranges.clear();
  Answer(1);
  EXPECT_EQ(std::ranges::count(random.ranges, kWhole), 1) << "one roll for the one member to free";
  EXPECT_TRUE(poisoned.buff.empty());
  EXPECT_EQ(b().playerSkillCount, 1);
  EXPECT_THAT(noted.sounds, Contains("prd_se_leader_skill_use"));
  // The frame inside Answer has already freed the member; it takes one more to return to the
  // choice.
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Select);
  EXPECT_EQ(b().playerSkillExec, 0) << "usable again in this turn";
  EXPECT_TRUE(screen.skillChoice.empty()) << "a skill without a choice shows none";

  // Once a card is chosen the button asks nothing; taking the card back makes it available again.
  Touch(W().TouchChara[0]);
  Press(W().BtnPlayerSkill);
  EXPECT_EQ(screen.questions.size(), 2U);
  input.OnClickCancelCard();
  Frame();
  Press(W().BtnPlayerSkill);
  EXPECT_EQ(screen.questions.size(), 3U);
  EXPECT_FALSE(screen.questions[2].positive) << "nobody is left to free";
}

TEST_F(Phase, ACardChangeDealsTheTouchedMembersANewCardUntilItsPicksAreSpent) {
  ScriptedRandom random;
  Begin(random);
  MasterSkillPackData pack({.id = 1, .level = 1});
  // Two picks: the first touch changes a card and stays in the Skill sub-step, the second spends
  // the last pick and returns to Select.
  pack.staticData = Share(MasterStaticSkill{.type = SkillType::ORDER_CARD_CHANGE, .paramI0 = 2});
  b().masterSkill = Share(pack);
  b().playerSkillMax = 1;
  ReachSelect();
  Press(W().BtnPlayerSkill);
  Answer(1);
  ASSERT_EQ(state.machine.stepCtr, static_cast<int>(SkillStage::kCardChoice));
  EXPECT_EQ(screen.skillChoice, std::vector<bool>{true}) << "the choice shows";
  const Shared<CardInfo> first = b().player[0]->card;
  Touch(W().TouchChara[0]);
  EXPECT_NE(b().player[0]->card, first);
  EXPECT_EQ(b().disCard.back(), first);
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Skill);
  // A touch on a member's arts counts as a pick just as one on the member does.
  Touch(W().TouchArts[3]);
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Select);
  EXPECT_EQ(b().playerSkillExec, -1) << "its one use is spent";
  EXPECT_EQ(screen.skillChoice, (std::vector<bool>{true, false})) << "and goes";
  Press(W().BtnPlayerSkill);
  EXPECT_EQ(screen.questions.size(), 1U);
}

TEST_F(Phase, AllWaitEndsTheChoiceWithoutCommands) {
  ScriptedRandom random;
  Begin(random);
  MasterSkillPackData pack({.id = 1, .level = 1});
  pack.staticData = Share(MasterStaticSkill{.type = SkillType::ALL_WAIT, .paramI0 = 30, .paramI1 = 2});
  b().masterSkill = Share(pack);
  b().playerSkillMax = -1;
  ReachSelect();
  b().addAction = 300;
  // An extra action is bought first so that the zeros below show the skill giving it up. Without
  // it they would hold in any case.
  Touch(W().TouchActGage);
  Press(W().BtnPlayerSkill);
  Answer(1);
  // The wait comes from paramI1, which is 2 here.
  EXPECT_EQ(b().playerSkillWait, 2);
  EXPECT_EQ(b().addCount, 0);
  EXPECT_EQ(b().okawari, 0);
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Term);
  EXPECT_TRUE(b().plyCmd.empty());
  while (state.machine.step == STEP::CommandSelect) Frame();
  EXPECT_EQ(state.machine.step, STEP::PlayerTurn);
}

// Auto play on a seeded stream chooses, one touch every half second, what the rules' automatic choice chooses when
// it is asked with nothing between.
TEST_F(Phase, AutoChoosesWhatTheRulesChooseOnTheSameStream) {
  for (const std::uint64_t seed : {1U, 8U, 21U}) {
    SeededRandom played(seed);
    Begin(played);
    b().autoOrder = 1;
    b().addAction = 200;
    // A second stream with the same seed. The two battles agree only as long as both take their
    // random numbers in the same order.
    SeededRandom alone(seed);
    NotedSounds silent;
    Battle reference(alone, silent);
    Prepare(reference);
    reference.autoOrder = 1;
    reference.addAction = 200;
    // These calls stand in for the frames of the opening and the dealing. Their order matters: a
    // draw made earlier or later would shift the ones after it and the cards would differ.
    ReadyTurn(reference);
    ASSERT_EQ(OpenTurn(reference, {}), TurnOutcome::kTurnStarts);
    DealCards(reference);
    StartTurnEffects(reference);
    ShareWildPower(reference);
    std::vector<int> expected;
    while (!SelectionComplete(reference)) {
      NormaliseHp(reference);
      const AutoInput choice = ChooseAutomatically(reference);
      ASSERT_FALSE(choice.stop);
      // An extra action is a step of its own: no card is chosen with it, and the rules are asked
      // afresh on the changed battle.
      if (choice.addAction) {
        AddExtraAction(reference);
        continue;
      }
      const Shared<FriendsCommand> cmd = ChooseCard(reference, choice.artsSlot, choice.cardSlot);
      ASSERT_TRUE(cmd);
      // Packs member and arts into one number, so that member 3 with arts 1 becomes 31, and a
      // single comparison covers who, what and in which order.
      expected.push_back(cmd->chara->number * 10 + cmd->arts);
    }

    // Counted for the pace check at the end: two extra actions and five cards are seven touches
    // with six gaps of 0.5 s between them, so at least 3 s.
    int frames = 0;
    while (state.machine.subStep != SUBSTEP::Term && frames < 1000) {
      Frame();
      ++frames;
    }
    std::vector<int> got;
    for (const Shared<FriendsCommand>& cmd : b().plyCmd) got.push_back(cmd->chara->number * 10 + cmd->arts);
    EXPECT_EQ(got, expected) << seed;
    EXPECT_EQ(b().addCount, reference.addCount);
    // Two extra actions and five cards, each half a second apart, after the opening and the dealing.
    EXPECT_GE(static_cast<float>(frames) * TimeManager::DeltaTime(), 0.5F * 6);
  }
}

TEST_F(Phase, AutoThatFindsNobodyToChooseHandsTheChoiceBack) {
  SeededRandom random(4);
  Begin(random);
  // Without a captain the battle chooses by itself. The party falls asleep only after ReachSelect,
  // so that the next frame is the first to look for someone to act.
  b().noCaptain = true;
  ReachSelect();
  // Nobody can act: the turn goes on without commands.
  for (Friends* member : b().player) {
    member->buff.push_back(Share(Buff{.buffType = BuffType::SLEEP, .rate = 1, .turn = 2}));
    member->newBuff = member->buff;
  }
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Term);
  EXPECT_TRUE(b().plyCmd.empty());
}

TEST_F(Phase, AFallenPartyAsksForTheContinueAtTheOpeningWithoutCountingTheTurn) {
  SeededRandom random(6);
  Begin(random);
  // Both hit point values go below zero, so the member has fallen by the current value as well as
  // by the new one.
  for (Friends* member : b().player) member->nowHp = member->newHp = -1;
  Frame();
  EXPECT_EQ(state.continueStep, 1);
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Init);
  EXPECT_EQ(b().turnCount, 0);
  Frame();
  EXPECT_EQ(b().turnCount, 0) << "no sub-step runs while the offer does";
}

TEST_F(Phase, ATrainingBattleEndsAtItsTurnLimitAndATacticsDuelByItsVerdict) {
  SeededRandom random(6);
  Begin(random);
  b().trainingBattle = true;
  state.resultArgs->battleArgs.trainingTurn = 3;
  // The opening counts turn 2 up to 3, which equals the limit and is still played. The next
  // opening would begin turn 4 and ends the battle instead.
  b().turnCount = 2;
  ReachSelect();
  EXPECT_EQ(b().turnCount, 3) << "the last turn of the limit is played";
  state.machine.Enter(STEP::CommandSelect);
  Frame();
  EXPECT_EQ(state.machine.step, STEP::GameClear) << "the opening of the turn after it ends the battle";

  // The battle is new, but resultArgs stays the same object and keeps the training limit set
  // above.
  Begin(random);
  b().pvpTraining = 1;
  state.resultArgs->battleArgs.pvpTraining = 4;
  // The count already equals the limit of 4, so this opening decides the duel: 10 against 20 is a
  // defeat.
  b().turnCount = 4;
  b().pvpTrainingScorePlayer = 10;
  b().pvpTrainingScoreVersus = 20;
  Frame();
  EXPECT_EQ(state.machine.step, STEP::GameLose) << "the opponent's duel score is higher";
}

TEST_F(Phase, AWaveWithoutATargetIsCleared) {
  SeededRandom random(6);
  Begin(random);
  ReachSelect();
  for (Enemy* enemy : b().emyWave) enemy->nowHp = enemy->newHp = -1;
  // Cleared too, so that the phase cannot go on with a target picked while the enemies still
  // stood.
  b().playerTarget = nullptr;
  Frame();
  EXPECT_EQ(state.machine.step, STEP::WaveClear);
}

TEST_F(Phase, WritesTheSnapshotAtEachOpeningBeforeTheTurnIsCounted) {
  SeededRandom random(9);
  Begin(random);
  ReachSelect();
  EXPECT_EQ(battleRestartArgs.turn, 0);
  EXPECT_EQ(battleRestartArgs.plyCard.size(), b().stackCard.size() + b().player.size())
      << "the snapshot holds the pile before the dealing";
  // Three cards complete the choice, and the rest in Term then leads out of the command step.
  for (int slot : {0, 1, 2}) Touch(W().TouchChara[slot]);
  while (state.machine.step == STEP::CommandSelect) Frame();
  // The party's turn is another's; the next turn opens here again.
  state.machine.Enter(STEP::CommandSelect);
  Frame();
  EXPECT_EQ(battleRestartArgs.turn, 1);
  EXPECT_EQ(b().turnCount, 2);
  // Read back from the store, to show that the snapshot was written and not just filled in memory.
  const std::optional<SceneBattleRestartArgs> stored = GetRestart();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->turn, 1);
}

// Runs on the shell because the refused write is answered through a real window. The preferences
// are opened in a temporary folder, so the failing writes go to a file of the test's own.
class PhaseOnFullDisk : public PhaseOn<ShellTest> {
 protected:
  PhaseOnFullDisk() {
    platform::Folders::Current().MoveTo(folder.Path());
    platform::Preferences::Current().Open(folder.Path() / "preferences.json");
  }
  static CguiOpenWindowCtrl& Question() { return CanvasManager::HdlOpenWindowServerError(); }

  TemporaryFolder folder;
};

TEST_F(PhaseOnFullDisk, ARefusedSnapshotAsksForRoomAndTheBattleGoesOn) {
  SeededRandom random(9);
  Begin(random);
  {
    // Not even the snapshot of a turn fits.
    const FileSizeLimit full(8);
    // The opening writes its snapshot in this frame. The size limit ends with the enclosing block,
    // so later writes have room again.
    Frame();
  }
  EXPECT_TRUE(platform::Preferences::Current().SaveFailed());
  EXPECT_EQ(state.machine.subStep, SUBSTEP::TurnStart) << "the turn has opened";
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Select);
  ASSERT_TRUE(RunUntil([] { return Question().FinishedOpen(); }));
  Touch(W().TouchChara[0]);
  EXPECT_EQ(b().plyCmd.size(), 1U) << "the choice goes on while the question stands";
  // Room is made: 「重試」 stores the snapshot that waited in memory.
  ASSERT_TRUE(RunUntil([] { return Question().FinishedOpen(); }));
  std::string labels;
  // Only buttons that are active count as offered. Their labels are gathered so that a failed
  // check prints which choices were there.
  for (const auto& choice : Question().Choices()) {
    if (choice.m_Button && choice.m_Button->GetNode().IsActive()) {
      labels += choice.m_Text->Text();
      if (choice.m_Text->Text() == "重試") Tap(choice.m_Button->GetNode());
    }
  }
  EXPECT_THAT(labels, ::testing::HasSubstr("重試"));
  EXPECT_FALSE(platform::Preferences::Current().SaveFailed());
  EXPECT_TRUE(GetRestart());
}

}  // namespace
}  // namespace battle
