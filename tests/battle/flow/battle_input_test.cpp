// The battle's input: what the queries read from the frame's input, and what the handlers let through.
#include "battle/flow/command/battle_input.h"

#include <gmock/gmock.h>

#include "core/time/time_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "tests/support/battle/bare_input.h"
#include "tests/support/battle/rules/battle_test.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/ui/widget_test.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// While the tutorial runs, the gate turns a slot that it does not allow into 0, which means no
// touch; otherwise the slot passes unchanged.
TEST(BattleInputRules, TheTutorialLetsOnlyItsOwnSlotsThrough) {
  struct Case {
    TutorialGate gate;
    int slot;
    int card;
    int arts;
  };
  // The allowed card opens its arts too: with .card = 2 alone, slot 2 passes as both. With .arts =
  // 3 added, slot 3 passes as arts but still gives 0 as a card.
  const Case cases[] = {
      {{}, 3, 3, 3},
      {{.runs = true, .card = 2}, 3, 0, 0},
      {{.runs = true, .card = 2}, 2, 2, 2},
      {{.runs = true, .card = 2, .arts = 3}, 3, 0, 3},
      {{.runs = true}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.gate.Card(c.slot), c.card) << c.gate.card << " " << c.slot;
    EXPECT_EQ(c.gate.Arts(c.slot), c.arts) << c.gate.arts << " " << c.slot;
  }
  // Add and Skill can hold a touch back but not make one: Add(false) stays false even where adding
  // is allowed. The extra parentheses keep the commas inside the braces from splitting the macro's
  // arguments.
  EXPECT_TRUE(TutorialGate{}.Add(true));
  EXPECT_FALSE((TutorialGate{.runs = true}.Add(true)));
  EXPECT_TRUE((TutorialGate{.runs = true, .add = true}.Add(true)));
  EXPECT_FALSE((TutorialGate{.runs = true, .add = true}.Add(false)));
  EXPECT_FALSE((TutorialGate{.runs = true}.Skill(true)));
  EXPECT_TRUE((TutorialGate{.runs = true, .skill = true}.Skill(true)));
}

TEST(BattleInputRules, AnyRunningOverlayOrAnEndMakesTheButtonsBusy) {
  EXPECT_FALSE(IsBusy({}));
  // Each row departs from the idle default in a single fact, so no row can pass on the strength of
  // another. Of the flags, playing is the one that is true when idle.
  const BusyFacts busy[] = {
      {.continueStep = 1},
      {.debugStep = DebugStep::Open},
      {.menuStep = MenuStep::Closing},
      {.trainingMissionStep = TrainingMissionStep::Due},
      {.tacticsStep = 2},
      {.tutorialSkip = TutorialSkip::Asked},
      {.debugShown = true},
      {.menuShown = true},
      {.playing = false},
      {.productionShown = true},
  };
  for (const BusyFacts& facts : busy) EXPECT_TRUE(IsBusy(facts));
}

TEST(BattleInputRules, TheTogglesAreRefusedWhereTheyAreNotOffered) {
  struct Case {
    ToggleKind kind;
    ToggleFacts facts;
    bool accepted;
  };
  // A value of -1 means that the toggle is not offered. The order, the missing captain and the
  // training concern Auto alone, which is why one Fast row sets all three and is still accepted.
  // Other is refused even when nothing stands against it.
  const Case cases[] = {
      {ToggleKind::Auto, {}, true},
      {ToggleKind::Auto, {.busy = true}, false},
      {ToggleKind::Auto, {.tutorialRuns = true}, false},
      {ToggleKind::Fast, {.artsPlaying = true}, false},
      {ToggleKind::Auto, {.autoOrder = -1}, false},
      {ToggleKind::Auto, {.noCaptain = true}, false},
      {ToggleKind::Auto, {.pvpTraining = 1}, false},
      {ToggleKind::Fast, {.autoOrder = -1, .noCaptain = true, .pvpTraining = 1}, true},
      {ToggleKind::Fast, {.timeScale = -1}, false},
      {ToggleKind::Other, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptsToggle(c.kind, c.facts), c.accepted) << EnumName(c.kind);
  EXPECT_EQ(SwitchedValue(0), 1);
  EXPECT_EQ(SwitchedValue(1), 0);
}

// The first argument picks the warning. With false it says that experience, the named currency and
// items will not be gained; with true, that the score so far is recorded and no further try is
// possible that day, and the currency's name is not used. The line breaks and the colour tag
// belong to the compared message.
TEST(BattleInputRules, TheRetireQuestionWarnsOfWhatIsLost) {
  const RetireQuestion quest = RetireQuestionOf(false, "金幣");
  EXPECT_EQ(quest.title, "確定撤退");
  EXPECT_EQ(quest.message, "確定要撤退嗎？\n\n<color=red>將無法獲得經驗值、金幣及道具</color>");
  EXPECT_EQ(RetireQuestionOf(true, "金幣").message,
            "確定要撤退嗎？\n\n<color=red>已記錄當前分數\n本日無法再進行挑戰</color>");
}

// A battle in its command phase without a scene: bare widgets, two enemies and a gauge node for
// each. Tests call the handlers directly, then read the queries of input or the fields of state.
class Input : public WorldTest {
 protected:
  Input() {
    state.battle = std::make_unique<Battle>(random, state.view);
    state.view.Add(noted);
    state.machine.Enter(STEP::CommandSelect);
    BattleInput::Widgets widgets = BareWidgets(3);
    tutorialPanel = Node::Create("Tutorial");
    // Hidden from the start, since a shown panel keeps the menu button from opening the menu.
    tutorialPanel->SetActive(false);
    // The widgets get the address of the fixture's own Ref, so a test that shows or hides
    // tutorialPanel changes what the input sees.
    widgets.tutorialPanel = &tutorialPanel;
    input.SetWidgets(widgets);
    for (int k = 0; k < 2; ++k) {
      // The index k ties three things together: the enemy's idx, its place in emyWave and its
      // gauge's place in gauges. The gauge owner below relies on this to get from a touched node
      // to its enemy.
      Enemy& enemy = state.b().NewChara<Enemy>();
      enemy.idx = k;
      state.b().emyWave.push_back(&enemy);
      gauges.emplace_back(Node::Create("HpGage"));
    }
    input.SetGaugeOwner([this](const Ref<Node>& touch) -> const Chara* {
      const int k = IndexWhere(gauges, [&touch](const Ref<Node>& gauge) { return gauge == touch; });
      // A node that is no gauge has no owner, so touching a card aims at nobody.
      return k < 0 ? nullptr : state.b().emyWave[k];
    });
    RunFrames();
  }

  const BattleInput::Widgets& W() const { return input.GetWidgets(); }
  // Sets the step alone and leaves the permissions in state as they are, so that gated input stays
  // refused until a test sets tutorialCard, tutorialAdd or tutorialSkill.
  void EnterTutorial() { state.b().tutorialStep = TutorialStep::ACTION1_2_1; }

  // Members are destroyed in reverse order, so random outlasts the battle made from it and state
  // outlasts input.
  ScriptedRandom random;
  BattleSceneState state;
  NotedSounds noted;
  BattleInput input{state};
  std::vector<Ref<Node>> gauges;
  Ref<Node> tutorialPanel;
};

// Slots count from 1 because 0 means no touch: TouchChara[2] reads as 3. A new touch replaces the
// one before it, so after the touch on the arts touchCard is 0 again.
TEST_F(Input, ATouchIsReadAsTheSlotOfItsNode) {
  EXPECT_EQ(input.touchCard(), 0);
  input.OnClickTouch(W().TouchChara[2]);
  EXPECT_EQ(input.touchCard(), 3);
  EXPECT_EQ(input.touchArts(), 0);
  EXPECT_FALSE(input.touchAddAction());
  input.OnClickTouch(W().TouchArts[1]);
  EXPECT_EQ(input.touchArts(), 2);
  EXPECT_EQ(input.touchCard(), 0);
  input.OnClickTouch(W().TouchActGage);
  EXPECT_TRUE(input.touchAddAction());
  // The tutorial's gate is applied when the touch is read and not when it arrives: the same touch
  // on the gauge is refused, then counts once tutorialAdd is set, without being repeated.
  EnterTutorial();
  EXPECT_FALSE(input.touchAddAction());
  state.tutorialAdd = true;
  EXPECT_TRUE(input.touchAddAction());
}

TEST_F(Input, TheThirdCardOfATutorialThatAllowsTheSecondIsNoTouch) {
  EnterTutorial();
  // The permission is a slot and the array an index: 2 allows TouchChara[1] and refuses
  // TouchChara[2].
  state.tutorialCard = 2;
  input.OnClickTouch(W().TouchChara[2]);
  EXPECT_EQ(input.touchCard(), 0);
  input.OnClickTouch(W().TouchChara[1]);
  EXPECT_EQ(input.touchCard(), 2);
}

// A target is the enemy's index and counts from 0, unlike the slots of cards, so having none needs
// kNoTarget in place of 0.
TEST_F(Input, ATouchedGaugeAimsWithAClickButNeverInTheTutorial) {
  input.OnClickTouch(W().TouchChara[0]);
  EXPECT_EQ(input.touchTarget(), kNoTarget);
  EXPECT_THAT(noted.sounds, IsEmpty());
  input.OnClickTouch(gauges[1]);
  EXPECT_EQ(input.touchTarget(), 1);
  EXPECT_THAT(noted.sounds, ElementsAre("prd_se_click"));
  // The touch on the gauge is still there, yet reading it in the tutorial gives neither a target
  // nor a sound.
  EnterTutorial();
  EXPECT_EQ(input.touchTarget(), kNoTarget);
  EXPECT_THAT(noted.sounds, ElementsAre("prd_se_click")) << "no second click";
}

TEST_F(Input, ButtonsAreRecordedUnlessBusyAndTheMenuOpensOnlyOutsideTheTutorial) {
  input.OnClickButton(*W().BtnPlayerSkill);
  EXPECT_TRUE(input.btnSkill());
  EXPECT_FALSE(input.btnInfo());
  // Drops the recorded skill button, so that what follows depends on the next press alone.
  state.ClearBtn();
  state.continueStep = 1;
  input.OnClickButton(*W().BtnInfoSkill);
  EXPECT_FALSE(input.btnInfo()) << "busy while the continue offer runs";
  state.continueStep = 0;
  input.OnClickButton(*W().BtnInfoSkill);
  EXPECT_TRUE(input.btnInfo());
  EnterTutorial();
  EXPECT_FALSE(input.btnInfo());
  // The skill permission covers the information button as well. The press made before the tutorial
  // began is still recorded and now counts.
  state.tutorialSkill = true;
  EXPECT_TRUE(input.btnInfo());

  // The menu's three obstacles are tried one at a time, each removed before the next is set, so
  // that each is shown to be enough by itself.
  input.OnClickButton(*W().BtnMenu);
  EXPECT_EQ(state.menuStep, MenuStep::Closed) << "in the tutorial";
  state.b().tutorialStep = TutorialStep::NONE;
  W().BtnMenu->SetActEnable(false);
  input.OnClickButton(*W().BtnMenu);
  EXPECT_EQ(state.menuStep, MenuStep::Closed) << "disabled";
  W().BtnMenu->SetActEnable(true);
  tutorialPanel->SetActive(true);
  input.OnClickButton(*W().BtnMenu);
  EXPECT_EQ(state.menuStep, MenuStep::Closed) << "behind the tutorial's panel";
  tutorialPanel->SetActive(false);
  input.OnClickButton(*W().BtnMenu);
  EXPECT_EQ(state.menuStep, MenuStep::Open);
  EXPECT_FALSE(state.currentBtn == W().BtnMenu) << "the menu button is no input of the steps";
  // The press of BtnInfoSkill is still recorded, as the menu button did not take its place.
  state.ClearBtn();
  input.OnClickButton(*W().BtnPlayerSkill);
  EXPECT_FALSE(input.btnSkill()) << "while the menu is open";
}

TEST_F(Input, NoButtonIsHeardOnceTheBattleHasEnded) {
  state.machine.Enter(STEP::GameClear);
  input.OnClickButton(*W().BtnPlayerSkill);
  // Looks at the record itself and not at a query: the press is dropped on arrival, so nothing is
  // left over for a later step to read.
  EXPECT_FALSE(state.currentBtn);
}

TEST_F(Input, TheCancelButtonCountsOutsideTheTutorial) {
  input.OnClickCancelCard();
  EXPECT_TRUE(input.btnCancel());
  // As with touches, the recorded cancel is gated on reading, so entering the tutorial silences a
  // press already made.
  EnterTutorial();
  EXPECT_FALSE(input.btnCancel());
}

// The second argument is the value the toggle had before the click, and the battle takes the
// opposite one. The result tells whether the click was accepted.
TEST_F(Input, TheTogglesSwitchAutoAndSpeedAtOnce) {
  Battle& b = state.b();
  EXPECT_TRUE(input.OnClickToggle(*W().BtnAuto, 0));
  EXPECT_EQ(b.autoOrder, 1);
  EXPECT_TRUE(input.OnClickToggle(*W().BtnAuto, 1));
  EXPECT_EQ(b.autoOrder, 0);
  EXPECT_TRUE(input.OnClickToggle(*W().BtnFast, 0));
  // The battle's timeScale is a switch and not the factor: 1 runs the clock at 2, and 0 at 1.
  EXPECT_EQ(b.timeScale, 1);
  EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 2);
  EXPECT_TRUE(input.OnClickToggle(*W().BtnFast, 1));
  EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1);
  EXPECT_THAT(noted.sounds, ElementsAre("prd_se_click", "prd_se_click", "prd_se_click", "prd_se_click"));

  state.menuStep = MenuStep::Open;
  EXPECT_FALSE(input.OnClickToggle(*W().BtnAuto, 0)) << "while the menu is open";
  state.menuStep = MenuStep::Closed;
  state.machine.Enter(STEP::PlayerTurn);
  state.machine.subStep = SUBSTEP::Arts;
  EXPECT_FALSE(input.OnClickToggle(*W().BtnFast, 0)) << "while arts play";
  // Leaves the arts before taking the captain away, so that the next refusal has a single cause.
  state.machine.subStep = SUBSTEP::Attack;
  b.noCaptain = true;
  EXPECT_FALSE(input.OnClickToggle(*W().BtnAuto, 0));
  EXPECT_EQ(b.autoOrder, 0);
  // Still the four sounds of the accepted clicks: a refused toggle is silent.
  EXPECT_EQ(noted.sounds.size(), 4U);
}

// A row holds the three steps before the click, the button, and the three steps after it. With the
// menu open and nothing on top, any button but the two named ones closes it. A retire question on
// the screen or an infoStep other than 0 holds everything as it is, even the closing.
TEST_F(Input, TheMenusButtonsAnswerOnlyWhileItIsOpenAndNothingElseIs) {
  struct Case {
    MenuStep menuStep;
    RetireStep retireStep;
    int infoStep;
    const char* button;
    MenuStep menuAfter;
    RetireStep retireAfter;
    int infoAfter;
  };
  using enum MenuStep;
  constexpr RetireStep kNone = RetireStep::None;
  const Case cases[] = {
      {Open, kNone, 0, "btnInfo", Open, kNone, 1},
      {Open, kNone, 0, "btnRetire", Open, RetireStep::Asked, 0},
      {Open, kNone, 0, "other", Closing, kNone, 0},
      {Closed, kNone, 0, "btnRetire", Closed, kNone, 0},
      {Open, RetireStep::OnScreen, 0, "other", Open, RetireStep::OnScreen, 0},
      {Open, kNone, -1, "btnRetire", Open, kNone, -1},
  };
  const Ref<CguiButtonCtrl> other = BareButton("btnCancel");
  for (const Case& c : cases) {
    // All three steps are set anew for each row, since a click leaves its result behind: the first
    // row ends with infoStep at 1.
    state.menuStep = c.menuStep;
    state.retireStep = c.retireStep;
    state.infoStep = c.infoStep;
    const std::string_view name = c.button;
    input.OnClickMenu(name == "btnInfo" ? *W().btnInfo : name == "btnRetire" ? *W().btnRetire : *other);
    EXPECT_EQ(state.menuStep, c.menuAfter) << c.button;
    EXPECT_EQ(state.retireStep, c.retireAfter) << c.button;
    EXPECT_EQ(state.infoStep, c.infoAfter) << c.button;
  }
}

// Retiring takes three things at once: an open menu, the question on the screen and the answer 1.
// Whatever the answer, the call returns true and the question is over.
TEST_F(Input, YesToTheRetireQuestionRetiresAndNoKeepsTheMenu) {
  struct Case {
    MenuStep menuStep;
    RetireStep retireStep;
    int index;
    bool retires;
  };
  using enum MenuStep;
  constexpr RetireStep kOnScreen = RetireStep::OnScreen;
  const Case cases[] = {{Open, kOnScreen, 1, true},
                        {Open, kOnScreen, 0, false},
                        {Open, kOnScreen, -1, false},
                        {Closed, kOnScreen, 1, false},
                        {Open, RetireStep::Asked, 1, false}};
  for (const Case& c : cases) {
    // Starts from Select and a counter of 3, so that the reset to Init and 0 on retiring can be
    // seen.
    state.machine = {.step = STEP::CommandSelect, .subStep = SUBSTEP::Select, .stepCtr = 3};
    state.menuStep = c.menuStep;
    state.retireStep = c.retireStep;
    EXPECT_TRUE(input.RetireWindow(c.index));
    EXPECT_EQ(state.retireStep, RetireStep::None);
    EXPECT_EQ(state.machine.step == STEP::Retire, c.retires) << c.index;
    if (c.retires) {
      EXPECT_EQ(state.machine.subStep, SUBSTEP::Init);
      EXPECT_EQ(state.machine.stepCtr, 0);
      EXPECT_EQ(state.menuStep, Closing);
    } else {
      EXPECT_EQ(state.menuStep, c.menuStep) << "the menu stays";
    }
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// The widgets tell their real taps to the handlers.
class InputByTaps : public WidgetTest {
 protected:
  InputByTaps() {
    state.battle = std::make_unique<Battle>(random, state.view);
    state.machine.Enter(STEP::CommandSelect);
  }
  Node& Panel(std::string name) { return Node::CreatePanel(std::move(name), canvas); }
  Ref<CguiButtonCtrl> Button(std::string name) {
    Node& node = Panel(std::move(name));
    node.Add<ui::Button>();
    node.Add<CguiCollider>();
    return node.Add<CguiButtonCtrl>();
  }

  ScriptedRandom random;
  BattleSceneState state;
  BattleInput input{state};
};

TEST_F(InputByTaps, ATappedCardAndAPressedButtonBecomeTheFramesInput) {
  Node& card = Panel("TouchChara01");
  input.SetWidgets({.TouchChara = {card}});
  RunFrames();
  Tap(card);
  EXPECT_EQ(input.touchCard(), 1);
  // Both panels lie on the same canvas; with the card hidden, the next tap can reach the button
  // alone.
  card.SetActive(false);
  const Ref<CguiButtonCtrl> skill = Button("BtnPlayerSkill");
  // Sets only the button, so the rest of the widgets stay at their defaults; the input has to work
  // with such a partial set.
  input.SetWidgets({.BtnPlayerSkill = skill});
  RunFrames();
  Tap(skill->GetNode());
  EXPECT_TRUE(input.btnSkill());
}

// Press and Release stand apart, where a Tap would do both, because the bit has to be read while
// the finger is down. The mask with 1 looks at the lowest bit alone and leaves the rest of
// autoInfo out of the test.
TEST_F(InputByTaps, HoldingTheAutoLockSetsItsBitUntilReleased) {
  Node& lock = Panel("BtnAutoLock");
  lock.Add<ui::HitArea>();
  input.SetWidgets({.BtnAutoLock = lock});
  RunFrames();
  Press(CentreOf(lock));
  EXPECT_EQ(state.autoInfo & 1, 1);
  Release(CentreOf(lock));
  EXPECT_EQ(state.autoInfo & 1, 0);
}

}  // namespace
}  // namespace battle
