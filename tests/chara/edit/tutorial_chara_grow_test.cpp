// The growth step of the first-play guide, played against the sandbox's new player as she meets it: the guide lets
// touches through its hole only, over the top menu's growth button, 小楓 in the list and the wild-release tab, and
// then over its wild release button and the confirmation's release, and the guide's step ends in the next step's scene.
#include "chara/grow/chara_grow_screen.h"
#include "chara/grow/sel_chara_grow_ctrl.h"
#include "data/chara/data_manager_chara.h"
#include "engine/ui/canvas.h"
#include "tests/chara/edit/chara_edit_guide_test.h"

namespace {

using Sequence = TutorialUtil::Sequence;
using TabType = chara_grow::TabType;

constexpr int kGrowFriend = 1;
// The confirmation's right button, which releases.
constexpr int kReleaseButton = 2;
// Below 0: the result's close button.
constexpr int kResultClose = -1;

class TutorialCharaGrowTest : public CharaEditGuideTest {
 protected:
  static SelCharaGrowCtrl& Grow() {
    return *CanvasManager::MainCanvasFront().GetNode().GetInChildren<SelCharaGrowCtrl>(Search::kAll);
  }
};

TEST_F(TutorialCharaGrowTest, TheGuideLeadsThroughTheGrowthButtonHerIconTheWildTabAndTheReleaseOnly) {
  ASSERT_NO_FATAL_FAILURE(EnterStep(Sequence::CHARA_GROW));
  ASSERT_NO_FATAL_FAILURE(ReadOn("小楓，\n把妳沉睡的野性力量解放出來吧！"));
  // Only the growth button shows through the mask: the party button beside it does nothing.
  ASSERT_TRUE(RunUntil([] { return HoleIsOver(Scene().Gui().Btn_CharaGrow->GetNode()); }));
  Tap(ui::ScreenRect(Scene().Gui().Btn_CharaDeck->GetNode()).Center());
  EXPECT_EQ(Scene().CurrentMode(), SceneCharaEdit::Mode::TOP);
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([] { return Ref<Node>(Scene().Gui().Btn_CharaGrow->GetNode()); }));
  ASSERT_TRUE(RunUntil([] { return Scene().CurrentMode() == SceneCharaEdit::Mode::CHARA_GROW; }));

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

  // The release button makes the step's local result; then the confirmation's release.
  ASSERT_NO_FATAL_FAILURE(ReadOn("點這裡！"));
  EXPECT_FALSE(DataManager::DmChara().GetUserCharaData(kGrowFriend)->dynamicData->promoteFlag.at(0));
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([&grow] { return grow.GetWildReleaseBtnRectTransform(); }));
  EXPECT_TRUE(DataManager::DmChara().GetUserCharaData(kGrowFriend)->dynamicData->promoteFlag.at(0));
  ASSERT_TRUE(RunUntil([&grow] { return grow.FinishedOpenConfirmationWindow(); }, 120));
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([&grow] { return grow.GetWindowButtonRectTransform(kReleaseButton); }));
  // The release plays the first stage's fixed figures; closing its result is the touch that the guide waits for.
  ASSERT_TRUE(RunUntil([&grow] { return grow.GetEffectStatus() == SelCharaGrowCtrl::EffectStatus::Result; }, 900));
  const Ref<Node> close = grow.GetWindowButtonRectTransform(kResultClose);
  ASSERT_TRUE(close);
  ASSERT_TRUE(RunUntil([&close] { return close->IsActiveInHierarchy(); }, 120));
  RunFrames(30);
  EXPECT_FALSE(Speaks("好厲害...力量就像泉水一樣不斷地湧出來！"));
  Tap(ui::ScreenRect(*close).Center(), 30);
  ASSERT_NO_FATAL_FAILURE(ReadOn("好厲害...力量就像泉水一樣不斷地湧出來！"));
  ASSERT_NO_FATAL_FAILURE(ReadOn("雖然還在研究詳細原理..."));
  ASSERT_NO_FATAL_FAILURE(ReadOn("但總之，朋友們可以透過這名為野性解放的現象，\n提升自己的能力喔！"));
  ASSERT_NO_FATAL_FAILURE(ReadOn("如果得到了野性解放的道具，\n請積極使用吧"));

  // The next step's scene; the guide is gone and the step is stored.
  ASSERT_TRUE(Reached(SceneName::SceneBattleSelector));
  EXPECT_FALSE(Mask().GetNode().IsActive());
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  EXPECT_EQ(DataManager::DmUserInfo().tutorialSequence, Sequence::HELPER_SELECT_01);
}

}  // namespace
