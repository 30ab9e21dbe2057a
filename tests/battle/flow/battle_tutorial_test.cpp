// BattleTutorial over the shell's tutorial mask and the battle's overlay: a frame at a time, the guide raises its
// steps, shows its panels and messages, frames what the step allows, resumes an interrupted attack and ends.
#include "battle/flow/tutorial/battle_tutorial.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "battle/view/hud/battle_gui.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/random.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/ui/shell_test.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using enum TutorialStep;
using Sequence = TutorialUtil::Sequence;
using Card = CharaDef::OrderCardType;

class BattleTutorialTest : public ShellTest, public Tracked {
 protected:
  BattleTutorialTest() {
    state.battle = std::make_unique<Battle>(random, state.view);
    for (int slot : {2, 3, 4}) {
      Friends& member = b().NewChara<Friends>();
      member.number = slot;
      member.idx = Count(b().player);
      member.maxKp = 300;
      b().player.push_back(&member);
    }
    Node& screen = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    TutorialWidgets widgets;
    for (int slot = 1; slot <= 5; ++slot) {
      cards.push_back(&Widget(screen, fmt::format("Card{}", slot), {140.0F * static_cast<float>(slot), 40}));
      arts.push_back(&Widget(screen, fmt::format("Arts{}", slot), {140.0F * static_cast<float>(slot), 160}));
    }
    widgets.cards = cards;
    widgets.arts = arts;
    skillButton = &Widget(screen, "SkillButton", {1100, 400});
    widgets.skillButton = skillButton;
    // As thin as the battle's own gauge, whose skip button lies just under it.
    Node& gauge = Widget(screen, "Gauge", {1016, 607});
    gauge.GetRect().SetSizeDelta({248, 26});
    widgets.actionGauge = &gauge;
    tutorial.emplace(state, TutorialWidgets{}, [this] { return sequence; });
    overlay = tutorial->CreatePanel();
    // The HUD's widgets come later and keep the overlay.
    tutorial->SetWidgets(widgets);
    Enable();
    RunFrames();
  }

  static Node& Widget(Node& screen, const std::string& name, Vec2 at) {
    Node& node = Node::Create(name, &screen);
    node.AddRect();
    node.GetRect().SetLayout(
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = at, .sizeDelta = {100, 100}});
    return node;
  }

  void Enable() {
    tutorial->OnEnableScene();
    tutorial->OnStartSceneFade();
    tutorial->OnStartControl();
  }
  Battle& b() { return state.b(); }
  TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }
  const std::string& Speech() { return TextAt(Mask().GetNode(), "Serif/SerifWindow/Txt_Serif"); }

  // One frame of the scene while the guide has it: its input, the guide, then the input is dropped.
  void Frame(const Ref<Node>& touch = nullptr) {
    RunFrames(1);
    state.currentTouch = touch;
    tutorial->UpdateTutorial();
    state.ClearTouch();
  }
  // Starts the guide at `step`, as a step of the battle does.
  void Raise(TutorialStep from) {
    b().tutorialStep = from;
    state.tutorial = Tutorial::INIT;
    Frame();
  }
  // Touches the message on, a touch a second, until the guide has moved past it.
  void ReadMessage() {
    for (int touches = 0; touches < 12 && state.tutorial == Tutorial::INFO_MASK; ++touches) TouchMessage();
  }
  void TouchMessage() {
    RunFrames(TimeManager::DEF_FRAME_RATE);
    Mask().OnTouchMask();
    Frame();
  }
  static Vec2 CentreOf(const Node& node) { return ui::ScreenRect(node).Center(); }
  // The battle screen's own front panel, whose widgets the guide takes, with the fixture's cards; a test destroys it.
  const GUI& BattleScreen() {
    front = Resources::Instantiate("SceneBattle/GUI/Prefab/GUI_BattleFront");
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, *front);
    screen.emplace(*front);
    TutorialWidgets widgets = TutorialWidgetsOf(screen->deck, screen->masterSkill, screen->actGauge, screen->bar);
    widgets.cards = cards;
    widgets.arts = arts;
    tutorial->SetWidgets(widgets);
    return *screen;
  }
  // Where the tip of the guide's pointer rests: its pivot, in the overlay's units from its lower left corner.
  Vec2 PointerTip() {
    const Node& stick = Mask().GetNode().At("Stick"_path);
    const Rect overlay = ui::ScreenRect(Mask().GetNode());
    return overlay.Min() + stick.GetRect().AnchoredPosition() * overlay.Size() / Mask().GetNode().GetRect().Size();
  }

  SeededRandom random{3};
  BattleSceneState state;
  Sequence sequence = Sequence::BATTLE_00;
  Ref<Node> overlay;
  std::vector<Ref<Node>> cards;
  std::vector<Ref<Node>> arts;
  Ref<Node> skillButton;
  std::optional<BattleTutorial> tutorial;
  Ref<Node> front;
  std::optional<GUI> screen;
  const char* folder_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(BattleTutorialTest, FindsEveryWidgetThatItFramesOnTheBattleScreen) {
  Node& front = Resources::Instantiate("SceneBattle/GUI/Prefab/GUI_BattleFront");
  const GUI gui(front);
  const TutorialWidgets found = TutorialWidgetsOf(gui.deck, gui.masterSkill, gui.actGauge, gui.bar);
  for (const Ref<Node>& node : {found.actionChain, found.beatChain, found.wildPowerTotal, found.actionInfo,
                                found.actionGauge, found.skillButton, found.skillInfoButton}) {
    EXPECT_TRUE(node);
  }
  EXPECT_EQ(found.actionChain->Path(), front.At("AEImage_OrederCutIn_B/Base"_path).Path());
  EXPECT_EQ(found.wildPowerTotal->Path(), front.At("TimeAll/YaseiInfo"_path).Path());
  EXPECT_EQ(found.cards.size(), 5U);
  EXPECT_EQ(found.arts.size(), 5U);
  EXPECT_EQ(found.cards.at(2), gui.deck.Chara.at(2).TouchCollision);
  ASSERT_TRUE(found.windowYes);
  CanvasManager::HdlOpenWindowBasic().Setup("確認", "要使用隊長技能嗎？", CguiOpenWindowCtrl::PresetType::NO_YES,
                                            false);
  ASSERT_TRUE(found.windowYes());
  EXPECT_EQ(found.windowYes()->Path(),
            CanvasManager::HdlOpenWindowBasic().GetNode().At("Base/Window/ButtonR"_path).Path());
  front.Destroy();
}

TEST_F(BattleTutorialTest, ShowsTheOverlayForATutorialBattleWithoutItsPanelAndItsSkipOnceThePlayerHasControl) {
  EXPECT_TRUE(overlay->IsActive());
  EXPECT_FALSE(overlay->At("Image"_path).IsActive());
  EXPECT_FALSE(overlay->At("Txt_Touch"_path).IsActive());
  EXPECT_TRUE(overlay->At("Btn_Skip"_path).IsActive());
  tutorial->OnEnableScene();
  tutorial->OnStartSceneFade();
  EXPECT_FALSE(overlay->At("Btn_Skip"_path).IsActive());
  sequence = Sequence::INVALID;
  Enable();
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_FALSE(overlay->At("Btn_Skip"_path).IsActive());
}

// A skipped battle leaves in the middle of a lesson: neither its skip button nor the guide's words may stay over the
// story that follows.
TEST_F(BattleTutorialTest, TakesTheOverlayAndTheGuideAwayWhenTheBattleIsLeft) {
  Enable();
  Raise(INFO1_1_2);
  ASSERT_EQ(state.tutorial, Tutorial::INFO_MASK);
  ASSERT_TRUE(overlay->At("Btn_Skip"_path).IsActiveInHierarchy());
  ASSERT_TRUE(Mask().GetNode().IsActiveInHierarchy());
  tutorial->OnStopControl();
  tutorial->OnDisableScene();
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_FALSE(Mask().GetNode().IsActiveInHierarchy());
  Mask().SetEnable(true);
  EXPECT_FALSE(Mask().GetNode().At("Serif"_path).IsActiveInHierarchy());
  Mask().SetEnable(false);
  Enable();
  EXPECT_TRUE(overlay->At("Btn_Skip"_path).IsActiveInHierarchy());
}

TEST_F(BattleTutorialTest, HearsATapOnThePanelAndAsksToSkipWithItsButton) {
  Raise(INIT1);
  ASSERT_EQ(state.tutorial, Tutorial::INFO_PANEL);
  for (int frame = 0; frame < TimeManager::DEF_FRAME_RATE; ++frame) Frame();
  Tap(overlay->At("Image"_path), 1);
  EXPECT_EQ(state.currentTouch, overlay);
  tutorial->UpdateTutorial();
  EXPECT_EQ(state.tutorial, Tutorial::INIT);

  RunFrames();
  Tap(overlay->At("Btn_Skip"_path));
  EXPECT_EQ(state.tutorialSkip, TutorialSkip::Asked);
  state.tutorialSkip = TutorialSkip::AskedWhileRunning;
  Tap(overlay->At("Btn_Skip"_path));
  EXPECT_EQ(state.tutorialSkip, TutorialSkip::AskedWhileRunning);
}

TEST_F(BattleTutorialTest, ScriptsTheFirstHandThenShowsThePanelThatIgnoresAnEarlyTouch) {
  Raise(START1);
  EXPECT_EQ(b().tutorialStep, INIT1);
  EXPECT_EQ(state.tutorial, Tutorial::NONE);
  // Nobody stands in the first slot, so the hand has no leading BEAT.
  EXPECT_THAT(b().tutorialOrder, ElementsAre(Card::ACTION, Card::TRY, Card::BEAT));

  Raise(INIT1);
  EXPECT_EQ(b().tutorialStep, INFO1_0_1);
  EXPECT_EQ(state.tutorial, Tutorial::INFO_PANEL);
  EXPECT_TRUE(overlay->At("Image"_path).IsActive());
  EXPECT_TRUE(overlay->At("Txt_Touch"_path).IsActive());
  EXPECT_TRUE(b().tutorialOrder.empty());

  // The panel's half second passes in the guide's frames.
  Frame(overlay);
  EXPECT_EQ(state.tutorial, Tutorial::INFO_PANEL);
  RunFrames(TimeManager::DEF_FRAME_RATE);
  Frame(overlay);
  EXPECT_EQ(state.tutorial, Tutorial::INFO_PANEL);
  for (int frame = 0; frame < TimeManager::DEF_FRAME_RATE / 2; ++frame) Frame();
  EXPECT_EQ(state.tutorial, Tutorial::INFO_PANEL);
  Frame(overlay);
  EXPECT_EQ(state.tutorial, Tutorial::INIT);
  EXPECT_FALSE(overlay->At("Image"_path).IsActive());

  Frame();
  EXPECT_EQ(b().tutorialStep, INFO1_1_1);
  EXPECT_EQ(state.tutorial, Tutorial::INFO_MASK);
  EXPECT_TRUE(Mask().GetNode().IsActive());
  EXPECT_THAT(Speech(), testing::HasSubstr("為了打贏灰棘獸"));
}

TEST_F(BattleTutorialTest, AllowsOnlyTheFramedCardAfterTheMessagesAndFramesIt) {
  Raise(INFO1_1_2);
  EXPECT_EQ(b().tutorialStep, INFO1_1_3);
  ReadMessage();
  Frame();
  EXPECT_EQ(b().tutorialStep, ACTION1_2_1);
  EXPECT_EQ(state.tutorial, Tutorial::NONE);
  EXPECT_EQ(state.tutorialCard, 2);
  EXPECT_EQ(state.tutorialArts, 0);
  EXPECT_FALSE(state.tutorialAdd || state.tutorialSkill);
  RunFrames();
  EXPECT_TRUE(Mask().GetNode().At("Frame0"_path).IsActive());
  EXPECT_NEAR(CentreOf(Mask().GetNode().At("Frame0"_path)).x, CentreOf(*cards[1]).x, 1);

  // The command phase clears what it allowed and hands the frame back when the card is chosen.
  state.tutorialCard = 0;
  Raise(ACTION1_2_1);
  EXPECT_EQ(state.tutorialCard, 3);
}

// The extra action's step frames the gauge alone, says to tap it, and points at it rather than at the skip button
// beside it; a touch beside the gauge leaves all of that as it was.
TEST_F(BattleTutorialTest, SaysToTapTheGaugeAndPointsAtItUntilItIsTapped) {
  Raise(INFO2_4_1);
  ASSERT_EQ(b().tutorialStep, ADD2_5_1);
  RunFrames(TimeManager::DEF_FRAME_RATE);
  const Node& hole = Mask().GetNode().At("Frame0"_path);
  ASSERT_TRUE(hole.IsActive());
  EXPECT_THAT(Speech(), testing::HasSubstr("點這裡"));
  EXPECT_TRUE(Mask().GetNode().At("Serif"_path).IsActiveInHierarchy());
  ASSERT_TRUE(Mask().IsEnableStick());
  EXPECT_TRUE(ui::ScreenRect(hole).Contains(PointerTip()));

  const std::string said = Speech();
  Mask().OnTouchMask();
  Frame(cards[1]);
  RunFrames(TimeManager::DEF_FRAME_RATE);
  EXPECT_EQ(b().tutorialStep, ADD2_5_1);
  EXPECT_EQ(state.tutorial, Tutorial::NONE);
  EXPECT_EQ(Speech(), said);
  EXPECT_TRUE(Mask().GetNode().At("Serif"_path).IsActiveInHierarchy());
  EXPECT_TRUE(hole.IsActive());
}

// Each card step says which card to tap; the next step's words take the place of the last.
TEST_F(BattleTutorialTest, SaysWhichCardToTapInEachCardStep) {
  Raise(INFO1_1_2);
  ReadMessage();
  Frame();
  ASSERT_EQ(b().tutorialStep, ACTION1_2_1);
  RunFrames(TimeManager::DEF_FRAME_RATE);
  EXPECT_THAT(Speech(), testing::HasSubstr("Action"));
  EXPECT_TRUE(Mask().GetNode().At("Serif"_path).IsActiveInHierarchy());
  EXPECT_FALSE(Mask().GetNode().At("Serif/SerifWindow/Txt_Touch"_path).IsActive());
  Raise(ACTION1_2_1);
  RunFrames(TimeManager::DEF_FRAME_RATE);
  EXPECT_THAT(Speech(), testing::HasSubstr("Try"));
  EXPECT_TRUE(Mask().GetNode().At("Serif"_path).IsActiveInHierarchy());
}

// The card that the special move's lesson has the player pick bears the name by which the guide calls the move.
TEST_F(BattleTutorialTest, NamesTheSpecialMovesCardAsTheGuideCallsIt) {
  const auto names = Resources::Load<RecordAsset<TutorialBattleNames>>(std::string(kTutorialNamesPath));
  ASSERT_TRUE(names);
  Node& card = Resources::Instantiate("SceneBattle/GUI/Prefab/Battle_Order_Arts");
  EXPECT_EQ(TextAt(card, "Base/Kind"), names->data.specialMove);
  EXPECT_THAT(TutorialCaptionOf(BEATARTS3_7_1, names->data)->lines.front(),
              testing::HasSubstr(names->data.specialMove));
  card.Destroy();
}

TEST_F(BattleTutorialTest, PausesTheAttackForItsLessonAndLetsItGoOnAfterTheLastLine) {
  for (const Friends* member : b().player) state.fighters.Of(*member).dspAtr = 2;
  Raise(BATTLE1_3_1);
  EXPECT_EQ(b().tutorialStep, INFO1_3_1);
  EXPECT_TRUE(TimeManager::Pause());
  ReadMessage();
  EXPECT_EQ(state.tutorial, Tutorial::NONE);
  // The party turn raises the step at the end of the action; the guide does not.
  EXPECT_EQ(b().tutorialStep, INFO1_3_1);
  EXPECT_FALSE(TimeManager::Pause());
  EXPECT_FALSE(Mask().GetNode().IsActive());
  for (const Friends* member : b().player) EXPECT_EQ(state.fighters.Of(*member).dspAtr, -1);
}

TEST_F(BattleTutorialTest, KeepsTheLastLineOfTheSkillLessonUpWhileItFramesTheButton) {
  Raise(INFO3_1_3);
  EXPECT_EQ(b().tutorialStep, INFO3_1_4);
  // Its last line ends it without a further touch.
  TouchMessage();
  EXPECT_EQ(state.tutorial, Tutorial::INIT);
  Frame();
  EXPECT_EQ(b().tutorialStep, MASTER3_2_1);
  EXPECT_TRUE(state.tutorialSkill);
  EXPECT_EQ(state.tutorialCard, 0);
  EXPECT_EQ(Speech(), "請按這裡！");
  RunFrames();
  EXPECT_NEAR(CentreOf(Mask().GetNode().At("Frame0"_path)).x, CentreOf(*skillButton).x, 1);
  EXPECT_TRUE(Mask().IsEnableStick());
}

// The master skill's steps name the buttons that they point at as the screen shows them: the window's answer that uses
// the skill, then the skill panel's button that confirms the swap.
TEST_F(BattleTutorialTest, NamesTheButtonsThatItPointsAtAsTheyRead) {
  BattleScreen();
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup("確認", "要使用隊長技能嗎？", CguiOpenWindowCtrl::PresetType::NO_YES, false);
  const std::string yes = window.choiceR().GetInChildren<ui::Label>()->Text();
  ASSERT_FALSE(yes.empty());

  Raise(MASTER3_2_1);
  ASSERT_EQ(b().tutorialStep, MASTER3_2_2);
  EXPECT_THAT(Speech(), testing::HasSubstr(fmt::format("「{}」", yes)));
  Raise(MASTER3_2_3);
  ASSERT_EQ(b().tutorialStep, MASTER3_2_4);
  EXPECT_THAT(Speech(), testing::HasSubstr("「決定」"));
  front->Destroy();
}

// While the master skill's swaps are chosen its panel shows under the top bar: the words of the steps that choose a
// card and confirm the swap stand below it, clear of its title and of the cards.
TEST_F(BattleTutorialTest, KeepsTheWordsOfTheSwapStepsClearOfTheSkillsPanel) {
  const GUI& gui = BattleScreen();
  Node& panel = gui.masterSkill.InfoPlayerSkill->GetNode();
  panel.SetActive(true);
  const Rect title = ui::ScreenRect(*gui.masterSkill.InfoPlayerSkillName->GetNode().Parent());
  const Node& words = Mask().GetNode().At("Serif/SerifWindow"_path);
  for (const TutorialStep step : {MASTER3_2_2, MASTER3_2_3}) {
    SCOPED_TRACE(EnumName(step));
    Raise(step);
    RunFrames(30);
    ASSERT_TRUE(words.IsActiveInHierarchy());
    const Rect said = ui::ScreenRect(words);
    EXPECT_FALSE(said.Overlaps(title)) << "the words hide the panel's title";
    EXPECT_FALSE(said.Overlaps(ui::ScreenRect(panel)));
    for (const Ref<Node>& card : cards) EXPECT_FALSE(said.Overlaps(ui::ScreenRect(*card))) << card->Name();
  }
  front->Destroy();
}

TEST_F(BattleTutorialTest, TurnsTheSpecialMovesPageWhenTheThirdMembersCardIsTouched) {
  Raise(BATTLE3_5_1);
  EXPECT_EQ(b().tutorialStep, INFO3_6_1);
  RunFrames();
  ASSERT_TRUE(Mask().GetNode().At("Frame0"_path).IsActive());
  EXPECT_NEAR(CentreOf(Mask().GetNode().At("Frame0"_path)).x, CentreOf(*cards[2]).x, 1);
  const std::string first = Speech();
  RunFrames(TimeManager::DEF_FRAME_RATE);
  Frame(cards[2]);
  EXPECT_NE(Speech(), first);
  RunFrames(TimeManager::DEF_FRAME_RATE);
  Frame(cards[1]);
  EXPECT_EQ(state.tutorial, Tutorial::INFO_MASK);
  Frame(arts[2]);
  EXPECT_EQ(state.tutorial, Tutorial::INIT);
}

TEST_F(BattleTutorialTest, FillsTheGaugeAndTheThirdMembersMpForTheirLessons) {
  Raise(INFO2_4_1);
  EXPECT_EQ(b().tutorialStep, ADD2_5_1);
  EXPECT_TRUE(state.tutorialAdd);
  EXPECT_EQ(b().addAction, addActionUse);

  Raise(INFO3_6_3);
  EXPECT_EQ(b().tutorialStep, BEATARTS3_7_1);
  EXPECT_EQ(state.tutorialArts, 3);
  const Friends& third = *b().player.at(1);
  EXPECT_EQ(third.nowKp, third.maxKp);
  EXPECT_EQ(third.newKp, third.maxKp);
}

TEST_F(BattleTutorialTest, HandsTheFirstBattleOnOnceASecondAfterItsLastPanel) {
  Raise(INFO1_0_2);
  EXPECT_EQ(b().tutorialStep, END1);
  EXPECT_EQ(state.tutorial, Tutorial::TERM);
  Frame();
  EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::None);
  state.machine.timer = 0;
  Frame();
  EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::SceneScenario);
  EXPECT_EQ(state.tutorial, Tutorial::TERM);
  EXPECT_EQ(b().tutorialStep, END1);
}

TEST_F(BattleTutorialTest, LetsTheThirdBattleGoOnWithoutItsGuideAfterItsEnd) {
  sequence = Sequence::BATTLE_02;
  Raise(INFO3_0_2);
  EXPECT_EQ(b().tutorialStep, END3);
  state.machine.timer = 0;
  Frame();
  EXPECT_EQ(state.tutorial, Tutorial::NONE);
  EXPECT_EQ(b().tutorialStep, TutorialStep::NONE);
  EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::None);
  EXPECT_FALSE(Mask().GetNode().IsActive());
}

TEST_F(BattleTutorialTest, FitsEveryLineOfTheGuidesInTheMessageBox) {
  if (folder_) gfx::Display::Get().SetTarget({1280, 720});
  ui::Label& text = Mask().GetNode().At<ui::Label>("Serif/SerifWindow/Txt_Serif"_path);
  const auto names = Resources::Load<RecordAsset<TutorialBattleNames>>(std::string(kTutorialNamesPath));
  ASSERT_TRUE(names);
  int shown = 0;
  for (int value = ToInt(START1); value < ToInt(END4); ++value) {
    const auto step = static_cast<TutorialStep>(value + 1);
    const std::optional<TutorialInfo> info = TutorialInfoOf(step, names->data);
    if (!info || info->IsPanel()) continue;
    Raise(static_cast<TutorialStep>(value));
    ASSERT_EQ(b().tutorialStep, step);
    for (const std::string& line : info->lines) {
      SCOPED_TRACE(EnumName(step) + ": " + line);
      RunFrames(TimeManager::DEF_FRAME_RATE);
      EXPECT_EQ(text.Text(), line);
      const Vec2 room = text.GetNode().GetRect().Size();
      EXPECT_LE(text.Layout().size.x, room.x + 1);
      EXPECT_LE(text.Layout().size.y, room.y + 1);
      ++shown;
      if (folder_ && step == INFO2_4_1 && shown % 2 == 0) {
        gfx::Display::Get().SavePng(fmt::format("{}/battle-tutorial-message.png", folder_));
      }
      Mask().OnTouchMask();
      Frame();
    }
  }
  EXPECT_GT(shown, 40);
  // And the words of the steps that wait for a tap.
  for (int value = ToInt(START1); value < ToInt(END4); ++value) {
    const auto step = static_cast<TutorialStep>(value + 1);
    const std::optional<TutorialInfo> caption = TutorialCaptionOf(step, names->data);
    if (!caption) continue;
    SCOPED_TRACE(EnumName(step));
    Raise(static_cast<TutorialStep>(value));
    ASSERT_EQ(b().tutorialStep, step);
    RunFrames(TimeManager::DEF_FRAME_RATE);
    EXPECT_EQ(text.Text(), caption->lines.front());
    const Vec2 room = text.GetNode().GetRect().Size();
    EXPECT_LE(text.Layout().size.x, room.x + 1);
    EXPECT_LE(text.Layout().size.y, room.y + 1);
  }
}

}  // namespace
}  // namespace battle
