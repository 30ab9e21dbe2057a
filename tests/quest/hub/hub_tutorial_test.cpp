// The guide of the first quest choice over a small hub: its pages are read by taps on the mask, the light falls on each
// widget as the hub has it, a widget that is not there yet is waited for, and the choice moves the tutorial on.
#include "quest/hub/hub_tutorial.h"

#include "data/user/tutorial_util.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "net/protocol/player.h"
#include "tests/support/ui/shell_test.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

const Vec2 kStoryButtonAt(-300, 120);
const Vec2 kMapPointAt(200, -80);
const Vec2 kQuestButtonAt(360, -200);
constexpr float kButtonSize = 120;
// Long enough for a page to show before a tap turns it.
constexpr int kPageFrames = TimeManager::DEF_FRAME_RATE + 1;

class HubTutorialTest : public ShellTest, public Tracked {
 protected:
  HubTutorialTest() {
    state.questArgs = MakeShared<SceneQuestArgs>();
    state.questArgs->tutorialSequence = TutorialUtil::Sequence::QUEST_GUIDE;
    server.AlwaysAnswer<PlayerInfoChangeCmd>();
    panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
    storyButton = Widget("Btn_StoryQuest", kStoryButtonAt);
    questButton = Widget("Btn_Quest", kQuestButtonAt);
    RunFrames();
  }

  Ref<Node> Widget(std::string name, Vec2 at) {
    Node& node = Node::CreatePanel(std::move(name), panel);
    node.GetRect().SetAnchoredPosition(at);
    node.GetRect().SetSizeDelta({kButtonSize, kButtonSize});
    return node;
  }
  static TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }
  static const std::string& Page() { return Mask().GetNode().At<ui::Label>("Serif/SerifWindow/Txt_Serif"_path).Text(); }
  void TurnPage() {
    RunFrames(kPageFrames);
    Tap(Mask().GetNode().At("Mask"_path));
  }
  static bool Lit() { return Mask().GetNode().At("Frame0"_path).IsActive(); }
  // Where the light falls: the hole over a widget and the cursor's place.
  static Rect Hole() { return ui::ScreenRect(Mask().GetNode().At("Frame0"_path)); }
  static void ExpectLightOn(const Node& widget) {
    const Rect hole = Hole();
    const Rect target = ui::ScreenRect(widget);
    EXPECT_NEAR(hole.Center().x, target.Center().x, 1) << widget.Name();
    EXPECT_NEAR(hole.Center().y, target.Center().y, 1) << widget.Name();
    EXPECT_TRUE(Lit()) << widget.Name();
    EXPECT_TRUE(Mask().IsEnableStick()) << widget.Name();
  }

  QuestHubState state;
  Ref<Node> panel, storyButton, mapPoint, questButton;
  HubTutorial tutorial{state,
                       {.storyQuestButton = {this, [this] { return storyButton; }},
                        .firstMapPoint = {this, [this] { return mapPoint; }},
                        .firstQuestButton = {this, [this] { return questButton; }}}};
};

TEST_F(HubTutorialTest, TheFirstPageLeadsToTheMainStorysButton) {
  const RoutineHandle guide = routines.Start(tutorial.TutorialQuest1());
  RunFrames();
  EXPECT_TRUE(Mask().GetNode().IsActive());
  EXPECT_EQ(Page(), "下次請點擊此處。");
  EXPECT_FALSE(Lit());
  TurnPage();
  ExpectLightOn(*storyButton);
  // It waits for the hub's second sequence, which the press on the button starts.
  RunFrames(kPageFrames);
  EXPECT_TRUE(guide);
  EXPECT_TRUE(Mask().GetNode().IsActive());
  state.gotoNextStepByTutorial = true;
  RunFrames();
  EXPECT_FALSE(guide);
  EXPECT_TRUE(state.gotoNextStepByTutorial) << "kept for the second sequence";
}

TEST_F(HubTutorialTest, TheMapIsExplainedThenItsFirstPointOnceItStandsThenTheFirstQuest) {
  const RoutineHandle guide = routines.Start(tutorial.TutorialQuest2());
  RunFrames();
  EXPECT_EQ(Page(), "請在這個畫面決定要去哪裡探險吧\n隨著旅程進行，可前往的地方也會增加喔");
  TurnPage();
  EXPECT_EQ(Page(), "首先就從這裡開始吧");
  TurnPage();
  // The map has no point yet: the guide waits for one, with no light.
  RunFrames(kPageFrames);
  EXPECT_FALSE(Lit());
  mapPoint = Widget("MapPoint01", kMapPointAt);
  RunFrames(2);
  ExpectLightOn(*mapPoint);
  // The hub's point choice sets the step.
  state.gotoNextStepByTutorial = true;
  RunFrames(2);
  EXPECT_FALSE(Lit());
  EXPECT_FALSE(Mask().IsEnableStick());
  EXPECT_EQ(Page(), "選擇地點和場所後就可以開始探險囉");
  TurnPage();
  EXPECT_EQ(Page(), "好，探險開始！");
  TurnPage();
  RunFrames(2);
  ExpectLightOn(*questButton);
  EXPECT_TRUE(guide);
  // The quest's choice: the tutorial steps on and the mask goes.
  state.gotoNextStepByTutorial = true;
  RunFrames(2);
  EXPECT_FALSE(guide);
  EXPECT_FALSE(Mask().GetNode().IsActive());
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  const auto saved = server.Requests<PlayerInfoChangeCmd>();
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved.at(0).playerInfo.tutorial_step, ToInt(TutorialUtil::Sequence::END));
}

}  // namespace
