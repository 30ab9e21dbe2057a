// The gacha screen against a scripted server: a pull that comes to nothing, and the tutorial's free pull.
#include <gmock/gmock.h>

#include "data/gacha/data_manager_gacha.h"
#include "data/mst/mst_gacha.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/user/tutorial_util.h"
#include "gacha/sel_gacha_ctrl.h"
#include "net/protocol/gacha.h"
#include "net/protocol/player.h"
#include "tests/support/ui/shell_test.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using ORVFW::Http::ActionTypeMask;
using ORVFW::HttpRequest::Protocol::Gacha;

constexpr int kGacha = 1;

// One gacha of a single and a ten-draw pull for stones, which the player holds plenty of.
class GachaScreen : public ShellTest {
 protected:
  GachaScreen() {
    AddRows<MstGachaData>({{.gachaId = kGacha,
                            .gachaCategory = 1,
                            .gachaName = "流星雨招待",
                            .gachaGroupId = kGacha,
                            .endDatetime = TimeInDays(30),
                            .mondayFlg = 1,
                            .tuesdayFlg = 1,
                            .wednesdayFlg = 1,
                            .thursdayFlg = 1,
                            .fridayFlg = 1,
                            .saturdayFlg = 1,
                            .sundayFlg = 1}});
    AddRows<MstGachaTypeData>(
        {{.gachaId = kGacha, .gachaType = 1, .lotTime = 1, .useItemId = 30100, .useItemNum = 0},
         {.gachaId = kGacha, .gachaType = 2, .lotTime = 10, .useItemId = 30100, .useItemNum = 0}});
    BuildTables();
  }

  void Open(Shared<GachaOpenParam> args = nullptr) {
    if (!args || args->tutorialSequence == TutorialUtil::Sequence::INVALID) {
      server.Answer<GachaCmd>(
          {.gachas = {Gacha{.gacha_id = kGacha, .gacha_type = 1}, Gacha{.gacha_id = kGacha, .gacha_type = 2}}});
      DataManager::DmGacha().RequestGetGachaList();
      ASSERT_TRUE(Answered());
    }
    screen.Init();
    screen.Setup(std::move(args));
    screen.SetupGachaData();
    RunFrames(15);
  }
  Node& Top() const { return screen.GetNode().Child(0); }
  Node& RightButton() const { return Top().At("Buttons/GachaBtnSet_Right"); }
  static Node& ConfirmButton() {
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowUseItem();
    return window.Choices().at(2).m_Button->GetNode();
  }
  static bool NoticesHeld() { return CanvasManager::HdlMissionProgressCtrl().IsPlayingGachaAuth; }

  SelGachaCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelGachaCtrl>();
};

TEST_F(GachaScreen, APullThatComesToNothingShowsTheTopAgainAndLetsTheNoticesGo) {
  Open();
  for (const bool refused : {true, false}) {
    if (refused) {
      server.Refuse<GachaExecCmd>(ActionTypeMask::REFRESH);
    } else {
      server.Answer<GachaExecCmd>({});
    }
    Tap(RightButton());
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowUseItem().FinishedOpen(); }));
    Tap(ConfirmButton());
    if (refused) {
      ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
      shell.Press(0);
    }
    ASSERT_TRUE(RunUntil([this] { return !screen.IsPulling(); }));
    RunFrames(15);
    EXPECT_TRUE(Top().IsActive()) << (refused ? "refused" : "empty");
    EXPECT_FALSE(screen.IsDispGuiResult());
    EXPECT_FALSE(NoticesHeld()) << (refused ? "refused" : "empty");
  }
}

TEST_F(GachaScreen, TheTutorialLeadsThroughTheRightButtonAndItsConfirmationAndGreetsTheNewFriend) {
  TutorialUtil::UpdateDataManagerByDirect(TutorialUtil::Sequence::GACHA_PLAY);
  auto args = MakeShared<GachaOpenParam>();
  args->tutorialSequence = TutorialUtil::Sequence::GACHA_PLAY;
  Open(args);
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  const auto touchMask = [&] {
    mask.OnTouchMask();
    RunFrames(15);
  };
  // The guide's two messages, then the hole and the pointer over the right pull button.
  for (int touches = 0; touches < 8 && !mask.IsEnableStick(); ++touches) touchMask();
  ASSERT_TRUE(mask.IsEnableStick());
  EXPECT_FALSE(CanvasManager::HdlOpenWindowUseItem().FinishedOpen());
  Tap(RightButton());
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowUseItem().FinishedOpen(); }));
  EXPECT_FALSE(screen.IsPulling()) << "the button only signals the tutorial";
  Tap(ConfirmButton());
  ASSERT_TRUE(RunUntil([this] { return screen.IsDispGuiResult(); }, 6000));
  EXPECT_TRUE(server.Requests<GachaExecCmd>().empty()) << "the tutorial's pull is drawn here";
  const Shared<PlayResult> result = DataManager::DmGacha().GetLastPlayGachaResult();
  ASSERT_EQ(result->gachaResult.size(), 1U);
  EXPECT_EQ(result->gachaResult.front().charaId, 29);
  EXPECT_TRUE(result->gachaResult.front().isNew);
  // The greeting's two messages, and the tutorial moves on: it saves its next step.
  server.Answer<PlayerInfoChangeCmd>();
  RunFrames(15);
  EXPECT_TRUE(server.Requests<PlayerInfoChangeCmd>().empty());
  for (int touches = 0; touches < 8 && server.Requests<PlayerInfoChangeCmd>().empty(); ++touches) touchMask();
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().size(), 1U);
}

}  // namespace
