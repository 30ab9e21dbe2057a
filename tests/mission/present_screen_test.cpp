#include <gmock/gmock.h>

#include "data/mst/mst_item.h"
#include "data/present/data_manager_present.h"
#include "mission/present/sel_present_ctrl.h"
#include "tests/support/ui/shell_test.h"
#include "ui/missions/sel_mission_progress_ctrl.h"

namespace {

using testing::ElementsAre;

// A box of one present: two acorns, which fit their stack.
class PresentScreen : public ShellTest {
 protected:
  static constexpr int kAcorn = 14001;

  PresentScreen() {
    AddRows<MstItemCommon>({{.id = kAcorn, .name = "橡果", .stackMax = 99}});
    BuildTables();
  }

  void Open() {
    server.Answer<PresentBoxCmd>({.userPresentList = {box}});
    server.Answer<ReceiveHistoryCmd>();
    DataManager::DmPresent().RequestGetPresentList();
    DataManager::DmPresent().RequestGetHistoryist();
    ASSERT_TRUE(Answered());
    screen.Init();
    screen.Setup();
    RunFrames(15);
  }
  Node& Row() const {
    return screen.GetNode()
        .Child(0)
        .At("Base/PresentList/ScrollViewPresent")
        .FindDescendant("0")
        ->At("BaseImage/Btn_Get");
  }
  static bool HeldBack() { return CanvasManager::HdlMissionProgressCtrl().IsPresentReceiveAuth; }

  const Protocol::UserPresent box{
      .id = (std::int64_t{1} << 40) + 5, .labelText = "任務獎勵", .itemId = kAcorn, .itemNum = 2};
  SelPresentCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelPresentCtrl>();
};

TEST_F(PresentScreen, ARefusedReceiveShowsNoResultReleasesThePopUpsAndFetchesTheLists) {
  Open();
  server.Refuse<PresentGetCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  server.Answer<PresentBoxCmd>({.userPresentList = {box}});
  server.Answer<ReceiveHistoryCmd>();
  Tap(Row());
  // The row's own present, by its 64-bit id.
  ASSERT_EQ(server.Requests<PresentGetCmd>().size(), 1U);
  EXPECT_THAT(server.Requests<PresentGetCmd>()[0].targetIdList, ElementsAre(box.id));
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  RunFrames(30);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_FALSE(screen.IsReceiving());
  EXPECT_FALSE(HeldBack());
  EXPECT_EQ(server.Requests<PresentBoxCmd>().size(), 2U);
}

TEST_F(PresentScreen, LeavingInMidReceiveReleasesThePopUps) {
  Open();
  server.Script<PresentGetCmd>({.withheld = true});
  Tap(Row(), 1);
  ASSERT_TRUE(HeldBack());
  screen.GetNode().SetActive(false);
  EXPECT_FALSE(HeldBack());
}

}  // namespace
