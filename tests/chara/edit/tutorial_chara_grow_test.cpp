// The growth step of the first-play guide, played against the sandbox's new player as she meets it: the guide lets
// touches through its hole only, over the top menu's growth button, 小楓 in the list and the wild-release tab, and
// then points at what that tab offers for the guide.
#include "chara/grow/chara_grow_screen.h"
#include "chara/grow/sel_chara_grow_ctrl.h"
#include "engine/ui/canvas.h"
#include "tests/chara/edit/chara_edit_guide_test.h"

namespace {

using Sequence = TutorialUtil::Sequence;
using TabType = chara_grow::TabType;

constexpr int kGrowFriend = 1;

class TutorialCharaGrowTest : public CharaEditGuideTest {
 protected:
  static SelCharaGrowCtrl& Grow() {
    return *CanvasManager::MainCanvasFront().GetNode().GetInChildren<SelCharaGrowCtrl>(Search::kAll);
  }
};

TEST_F(TutorialCharaGrowTest, TheGuideLeadsThroughTheGrowthButtonHerIconAndTheWildTabOnly) {
  ASSERT_NO_FATAL_FAILURE(EnterStep(Sequence::CHARA_GROW));
  ASSERT_NO_FATAL_FAILURE(ReadOn("小楓，\n把妳沉睡的野性力量解放出來吧！"));
  // Only the growth button shows through the mask: the party button beside it does nothing.
  ASSERT_TRUE(RunUntil([] { return HoleIsOver(Scene().guiData->Btn_CharaGrow->GetNode()); }));
  Tap(ui::ScreenRect(Scene().guiData->Btn_CharaDeck->GetNode()).Center());
  EXPECT_EQ(Scene().currentMode, SceneCharaEdit::Mode::TOP);
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([] { return Ref<Node>(Scene().guiData->Btn_CharaGrow->GetNode()); }));
  ASSERT_TRUE(RunUntil([] { return Scene().currentMode == SceneCharaEdit::Mode::CHARA_GROW; }));

  SelCharaGrowCtrl& grow = Grow();
  EXPECT_TRUE(grow.IsTutorial);
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([&grow] { return grow.GetCharaTopRectTransform(kGrowFriend); }));
  ASSERT_TRUE(RunUntil([&] { return grow.CurrentMode() == SelCharaGrowCtrl::Mode::Main; }));
  EXPECT_EQ(grow.CurrentCharaId(), kGrowFriend);

  // Another tab stays shut while the guide points at the wild tab.
  const auto wildTab = [&grow] {
    return Ref<Node>(grow.GuiData()->charaGrowMain.cmn.TabGuiList.at(ToInt(TabType::WildRelease)).TabCtrl->GetNode());
  };
  ASSERT_TRUE(RunUntil([&] { return HoleIsOver(*wildTab()); }));
  EXPECT_FALSE(grow.OnSelectTab(ToInt(TabType::RankUp)));
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole(wildTab));
  EXPECT_EQ(grow.SelectedTab(), ToInt(TabType::WildRelease));
  ASSERT_NO_FATAL_FAILURE(ReadOn("只要使用野性解放的道具，\n小楓就能變得更強喔！"));
  ASSERT_TRUE(RunUntil([] { return Speaks("點這裡！"); })) << Speech();
  // The guide's step keeps the growth screen from sending.
  EXPECT_TRUE(DataManager::Instance()->DisableServerRequestByTutorial);
}

}  // namespace
