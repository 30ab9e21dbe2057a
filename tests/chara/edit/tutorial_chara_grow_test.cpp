// The growth step of the first-play guide, played against the sandbox's new player as she meets it: the guide lets
// touches through its hole only, over the top menu's growth button, 小楓 in the list and the wild-release tab, and
// then points at what that tab offers for the guide.
#include "chara/edit/scene_chara_edit.h"
#include "chara/grow/chara_grow_screen.h"
#include "chara/grow/sel_chara_grow_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_steps.h"
#include "data/user/tutorial_util.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/data/sample_world.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

using Sequence = TutorialUtil::Sequence;
using TabType = chara_grow::TabType;

constexpr int kGrowFriend = 1;

class TutorialCharaGrowTest : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter("new"));
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    DataManager::DmUserInfo().UpdateUserOptionByDebug();
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneCharaEdit, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
    scenes.Add<BaseScene>(SceneName::SceneHome);
    RunFrames();
  }

  // The stored step entered as the title enters it: the step's local data, requests off, the step's scene.
  void EnterStep() {
    DataManager::Instance()->DisableServerRequestByTutorial = TutorialUtil::KeepsRequestsOff(Sequence::CHARA_GROW);
    TutorialUtil::UpdateDataManagerByDirect(Sequence::CHARA_GROW);
    const SceneRequest request = TutorialUtil::SceneOfStep(Sequence::CHARA_GROW, {});
    ASSERT_EQ(request.name, SceneName::SceneCharaEdit);
    SceneManager::Instance()->SetNextScene(request.name, request.args);
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneCharaEdit;
    }));
  }

  static TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }
  static SelCharaGrowCtrl& Grow() {
    return *CanvasManager::MainCanvasFront().GetNode().GetInChildren<SelCharaGrowCtrl>(Search::kAll);
  }
  static const std::string& Speech() { return Mask().GetNode().At<ui::Label>("Serif/SerifWindow/Txt_Serif").Text(); }
  static bool Speaks(std::string_view text) {
    return Mask().GetNode().At("Serif").IsActiveInHierarchy() && Speech().find(text) != std::string::npos;
  }
  static bool HoleIsOver(const Node& target) {
    const Node& hole = Mask().GetNode().At("Frame0");
    if (!hole.IsActiveInHierarchy()) return false;
    const Vec2 at = ui::ScreenRect(hole).Center();
    const Vec2 aim = ui::ScreenRect(target).Center();
    return std::abs(at.x - aim.x) < 8 && std::abs(at.y - aim.y) < 8;
  }
  void Tap(Vec2 point, int frames = 15) {
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
  void Tap(const Node& node, int frames = 15) { Tap(ui::ScreenRect(node).Center(), frames); }
  // Past the balloon's messages.
  void TapThrough(std::string_view text) {
    ASSERT_TRUE(RunUntil([text] { return Speaks(text); }, 300)) << Speech();
    RunFrames(30);
    Tap(Vec2{640, 600}, 30);
  }
};

TEST_F(TutorialCharaGrowTest, TheGuideLeadsThroughTheGrowthButtonHerIconAndTheWildTabOnly) {
  ASSERT_NO_FATAL_FAILURE(EnterStep());
  const Node& growButton = Scene().guiData->Btn_CharaGrow->GetNode();
  ASSERT_NO_FATAL_FAILURE(TapThrough("野性力量"));
  ASSERT_TRUE(RunUntil([&] { return HoleIsOver(growButton); }, 120));
  // Only the hole takes a touch: the party button beside it does nothing.
  Tap(Scene().guiData->Btn_CharaDeck->GetNode());
  EXPECT_EQ(Scene().currentMode, SceneCharaEdit::Mode::TOP);
  Tap(growButton, 30);
  ASSERT_TRUE(RunUntil([] { return Scene().currentMode == SceneCharaEdit::Mode::CHARA_GROW; }, 120));

  SelCharaGrowCtrl& grow = Grow();
  EXPECT_TRUE(grow.IsTutorial);
  ASSERT_TRUE(RunUntil(
      [&] {
        const Ref<Node> icon = grow.GetCharaTopRectTransform(kGrowFriend);
        return icon && HoleIsOver(*icon);
      },
      300));
  Tap(*grow.GetCharaTopRectTransform(kGrowFriend), 60);
  ASSERT_TRUE(RunUntil([&] { return grow.CurrentMode() == SelCharaGrowCtrl::Mode::Main; }, 120));
  EXPECT_EQ(grow.CurrentCharaId(), kGrowFriend);

  const Ref<Node> wildTab =
      grow.GuiData()->charaGrowMain.cmn.TabGuiList.at(ToInt(TabType::WildRelease)).TabCtrl->GetNode();
  ASSERT_TRUE(RunUntil([&] { return HoleIsOver(*wildTab); }, 300));
  // Another tab stays shut while the guide points at the wild tab.
  EXPECT_FALSE(grow.OnSelectTab(ToInt(TabType::RankUp)));
  Tap(*wildTab, 30);
  EXPECT_EQ(grow.SelectedTab(), ToInt(TabType::WildRelease));
  ASSERT_TRUE(RunUntil([] { return Speaks("小楓就能變得更強"); }, 300)) << Speech();
  RunFrames(30);
  Tap(Vec2{640, 600}, 30);
  ASSERT_TRUE(RunUntil([] { return Speaks("點這裡"); }, 300)) << Speech();
  EXPECT_TRUE(DataManager::Instance()->DisableServerRequestByTutorial);
}

}  // namespace
