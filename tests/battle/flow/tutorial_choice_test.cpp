// The first tutorial battle's choice at the scene's frame: the guide and the command phase hand the frame to each
// other through the shared state, and touches reach the choice only where the guide allows them.
#include <gmock/gmock.h>

#include "battle/flow/command/command_phase.h"
#include "battle/flow/tutorial/battle_tutorial.h"
#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/turns/waves.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/ui/shell_test.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using enum TutorialStep;
using Card = CharaDef::OrderCardType;

class TutorialChoice : public ShellTest, public Tracked {
 protected:
  TutorialChoice() {
    state.resultArgs = MakeShared<SceneBattleResultArgs>();
    state.resultArgs->battleArgs.tutorialSequence = TutorialUtil::Sequence::BATTLE_00;
    BattleInput::Widgets touch;
    TutorialWidgets shown;
    // The deck's touch areas lie on the screen, where the mask can frame them.
    Node& screen = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    for (int k = 0; k < 5; ++k) {
      touch.TouchChara.emplace_back(Node::Create("TouchChara", &screen))->AddRect();
      touch.TouchArts.emplace_back(Node::Create("TouchArts", &screen))->AddRect();
    }
    touch.TouchActGage = Node::Create("TouchActGage");
    touch.BtnPlayerSkill = Button("BtnPlayerSkill");
    touch.BtnInfoSkill = Button("BtnInfoSkill");
    touch.BtnMenu = Button("BtnMenu");
    input.SetWidgets(touch);
    shown.cards = touch.TouchChara;
    shown.arts = touch.TouchArts;
    guide.SetWidgets(shown);
    panel = guide.CreatePanel();
    input.SetWidgets([&] {
      BattleInput::Widgets withPanel = input.GetWidgets();
      withPanel.tutorialPanel = &panel;
      return withPanel;
    }());

    state.battle = std::make_unique<Battle>(random, state.view);
    HandBuiltBattle built(b());
    b().tutorialStep = START1;
    InitWave(b(), 1);
    StartGame(b(), 0);
    StartWave(b());
    state.machine.Enter(STEP::CommandSelect);
    phase.OnEnableScene();
    guide.OnEnableScene();
    guide.OnStartSceneFade();
    // The game start has brought the parties in.
    state.tutorial = Tutorial::INIT;
  }

  static Ref<CguiButtonCtrl> Button(std::string name) {
    Node& node = Node::Create(std::move(name));
    node.Add<ui::Button>();
    node.Add<CguiCollider>();
    return node.Add<CguiButtonCtrl>();
  }

  Battle& b() { return state.b(); }

  // The scene's frame, cut down to the guide and the command phase.
  void Frame(const Ref<Node>& touch = nullptr) {
    RunFrames(1);
    if (touch) input.OnClickTouch(touch);
    const StepState before = state.machine;
    state.machine.timer -= TimeManager::DeltaTime();
    if (state.tutorial != Tutorial::NONE) {
      guide.UpdateTutorial();
    } else if (state.machine.step == STEP::CommandSelect) {
      phase.RunStep(STEP::CommandSelect);
    }
    FinishStepFrame(before, state.machine);
    state.ClearBtn();
    state.ClearTouch();
  }
  // Frames until the guide has reached `step` and waits for the player, or has handed the frame back.
  bool FramesUntil(TutorialStep step) {
    for (int frame = 0; frame < 20 * TimeManager::DEF_FRAME_RATE; ++frame) {
      if (b().tutorialStep == step && state.tutorial != Tutorial::INIT) return true;
      if (state.tutorial == Tutorial::INFO_MASK && frame % TimeManager::DEF_FRAME_RATE == 0) {
        CanvasManager::HdlTutorialMaskCtrl().OnTouchMask();
      }
      Frame(state.tutorial == Tutorial::INFO_PANEL && frame % TimeManager::DEF_FRAME_RATE == 0 ? panel : nullptr);
    }
    return false;
  }
  std::vector<int> Chosen() {
    return Select(b().plyCmd, [](const Shared<FriendsCommand>& cmd) { return cmd->chara->number; });
  }
  Card CardOfSlot(int slot) {
    const Friends* member = FirstWhere(b().player, [slot](const Friends* chr) { return chr->number == slot; });
    return member && member->card ? member->card->card.type : Card::INVALID;
  }

  SeededRandom random{11};
  BattleSceneState state;
  BattleInput input{state};
  CommandScreen screen;
  CommandPhase phase{state, input, screen, nullptr};
  BattleTutorial guide{state, TutorialWidgets{}, [] { return TutorialUtil::Sequence::BATTLE_00; }};
  Ref<Node> panel;
};

TEST_F(TutorialChoice, DealsTheScriptedHandAndTakesOnlyTheFramedCardsInTurn) {
  ASSERT_TRUE(FramesUntil(INFO1_0_1));
  EXPECT_EQ(state.tutorial, Tutorial::INFO_PANEL);
  // A member stands in the first slot, so the hand leads with a BEAT.
  EXPECT_EQ(std::vector({CardOfSlot(1), CardOfSlot(2), CardOfSlot(3), CardOfSlot(4)}),
            std::vector({Card::BEAT, Card::ACTION, Card::TRY, Card::BEAT}));

  ASSERT_TRUE(FramesUntil(ACTION1_2_1));
  ASSERT_EQ(state.tutorial, Tutorial::NONE);
  const std::vector<Ref<Node>>& cards = input.GetWidgets().TouchChara;
  Frame(cards[2]);
  Frame(cards[0]);
  EXPECT_TRUE(Chosen().empty());

  Frame(cards[1]);
  EXPECT_THAT(Chosen(), ElementsAre(2));
  ASSERT_TRUE(FramesUntil(TRY1_2_2));
  Frame(cards[3]);
  EXPECT_THAT(Chosen(), ElementsAre(2));
  Frame(cards[2]);
  ASSERT_TRUE(FramesUntil(BEAT1_2_3));
  Frame(cards[3]);
  EXPECT_THAT(Chosen(), ElementsAre(2, 3, 4));
  EXPECT_THAT(Select(b().plyCmd, [](const Shared<FriendsCommand>& cmd) { return cmd->card->card.type; }),
              ElementsAre(Card::ACTION, Card::TRY, Card::BEAT));

  // The guide lets the attack begin with the mask off.
  ASSERT_TRUE(FramesUntil(BATTLE1_3_1));
  for (int frame = 0; frame < 3 * TimeManager::DEF_FRAME_RATE && state.machine.step == STEP::CommandSelect; ++frame) {
    Frame();
  }
  EXPECT_EQ(state.machine.step, STEP::PlayerTurn);
  EXPECT_FALSE(CanvasManager::HdlTutorialMaskCtrl().GetNode().IsActive());
}

}  // namespace
}  // namespace battle
