/*
 * Plays the quest guide over a sample world with a real menu and tutorial mask. The guide runs as
 * a routine, and taps on the mask move it from the help button to the quest button and then into
 * the home scene. Each step is checked by the speech text and by whether the mask's frame matches
 * the button's place on the screen.
 */
#include "home/notices/quest_guide.h"

#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

// The guide's portrait comes from the sample world.
class QuestGuideTest : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter());
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    // Plain scenes are enough, as the test reads just the current scene's name. It starts from the
    // title so that the guide's entry into the home is a visible change.
    for (const SceneName scene : {SceneName::SceneTitle, SceneName::SceneHome}) {
      SceneTable::Current().Add<BaseScene>(scene);
    }
    SceneManager::Instance()->SetNextScene(SceneName::SceneTitle);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
    CanvasManager::HdlCmnMenu().SetupMenu(true);
  }

  // The press and the release each get a frame of their own, so that the touch is seen going down
  // and then up.
  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames();
  }
  const std::string& Speech() { return Mask().GetNode().At<ui::Label>("Serif/SerifWindow/Txt_Serif"_path).Text(); }

  Rect Hole() { return ui::ScreenRect(Mask().GetNode().At("Frame0"_path)); }
  // Beside the guide's panel, after the second in which touches are ignored.
  void TouchTheMask() {
    RunFrames(TimeManager::DEF_FRAME_RATE + 1);
    Tap(Mask().GetNode().At("Mask"_path));
    RunFrames(TimeManager::DEF_FRAME_RATE / 2);
  }

  static TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }
  // A member of the fixture goes before its base, so the guide's routine ends while the sample
  // world still stands.
  RoutineHost routines;
};

TEST_F(QuestGuideTest, PointsOutTheHelpAndTheQuestsThenEntersTheHomeAnew) {
  QuestGuide::Cover();
  routines.Start(QuestGuide::Run());
  RunFrames(TimeManager::DEF_FRAME_RATE / 2);
  EXPECT_TRUE(Mask().GetNode().IsActive());
  EXPECT_EQ(Speech(), "如果還有其他不清楚的地方\n可以從「其他」→「幫助」確認");
  EXPECT_EQ(Hole(), ui::ScreenRect(CanvasManager::HdlCmnMenu().GetConfigBtn()));

  TouchTheMask();
  EXPECT_EQ(Speech(), "那麼，我們繼續冒險吧！");
  EXPECT_EQ(Hole(), ui::ScreenRect(CanvasManager::HdlCmnMenu().GetQuestBtn()));
  // The scene has not changed yet; it takes the touch after the last speech.
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneTitle);

  TouchTheMask();
  EXPECT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome; }));
  // The speech and the frame are gone, but the mask itself stays over the new scene until Uncover.
  EXPECT_FALSE(Mask().GetNode().At("Serif"_path).IsActive());
  EXPECT_FALSE(Mask().GetNode().At("Frame0"_path).IsActive());
  QuestGuide::Uncover();
  EXPECT_FALSE(Mask().GetNode().IsActive());
}

}  // namespace
